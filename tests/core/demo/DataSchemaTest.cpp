/*
 * Creates the data tables and indexes of each database kind on both backends and checks the result
 * through the catalog and SELECT * results. It checks that every table named for the kind exists,
 * that column counts follow the number of elements, that text compares without case, and that the
 * property tables carry the columns their pages query by name. Ferrous tables go on the fixture's
 * connection; the first test also makes a second database for the non-ferrous kind.
 */
#include "data/DataSchema.h"
#include "db/Catalog.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

namespace
{

class DataSchemaTest : public testsupport::BothBackends
{
protected:
    // Width of a SELECT * result, so the count covers every column the table was created with.
    int columnCount(db::Connection& c, const QString& table)
    {
        return c.openResult(QStringLiteral("SELECT * FROM %1").arg(table))->columnCount();
    }
};

TEST_P(DataSchemaTest, BothDatabaseKindsGetEveryTableWithTheirElements)
{
    // A second database so each kind is created in one of its own; the fixture's connection takes
    // the ferrous tables.
    auto nonFerrous = server->createDatabase(QStringLiteral("BREX32_NZ"));
    const struct {
        db::Connection* connection;
        data::DatabaseKind kind;
        int elements;
    } databases[] = {{connection.get(), data::DatabaseKind::Ferrous, 19},
                     {nonFerrous.get(), data::DatabaseKind::NonFerrous, 30}};
    for (const auto& d : databases) {
        data::createDataTables(*d.connection, d.kind);
        data::createDataIndexes(*d.connection, d.kind);
        db::Catalog catalog(*d.connection);
        // Each name the kind lists must exist; then the width of ocvse_ch follows the elements: 19
        // give 1 + 95 + 6 = 102 columns, 30 give 1 + 150 + 6 = 157.
        for (const QString& table : data::dataTableNames(d.kind))
            EXPECT_TRUE(catalog.tableExists(table)) << qPrintable(table);
        // Per element: minimum, maximum, sign, decimals, note; then the key and six more.
        EXPECT_EQ(columnCount(*d.connection, QStringLiteral("ocvse_ch")), 1 + 5 * d.elements + 6);
        // Polotovar exists only in the non-ferrous database, whose vse also has one column more,
        // 11 against 10.
        const bool ferrous = d.kind == data::DatabaseKind::Ferrous;
        EXPECT_EQ(catalog.tableExists(QStringLiteral("Polotovar")), !ferrous);
        // The package's columns and the search key of the designation.
        EXPECT_EQ(columnCount(*d.connection, QStringLiteral("vse")), ferrous ? 10 : 11);
    }
}

// Country codes are written by the program in capitals and compared exactly (cheap ordering);
// every other text compares without case.
TEST_P(DataSchemaTest, TextColumnsCompareWithoutCaseCzechLettersIncluded)
{
    data::createDataTables(*connection, data::DatabaseKind::Ferrous);
    // The type is stored in small letters and sought in capitals, so only a comparison that folds
    // Č as well as S and N finds the row.
    connection->execute(QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('CZE', 'čsn')"));
    // The standard is stored in capitals; the LIKE pattern below is in small letters.
    connection->execute(
        QStringLiteral("INSERT INTO vse (zeme, norma, znac, key_int) VALUES ('CZE', 'ČSN 41 1373', "
                       "'11373', 1)"));
    EXPECT_EQ(connection
                  ->scalar(QStringLiteral(
                      "SELECT COUNT(*) FROM zeme WHERE zeme = 'CZE' AND druh = 'ČSN'"))
                  .toInt(),
              1);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse WHERE norma LIKE 'čsn 41%'"))
            .toInt(),
        1);
    // Both sides hold 'CZE' exactly as written, so the exact comparison of country codes joins
    // them.
    EXPECT_EQ(connection
                  ->scalar(QStringLiteral(
                      "SELECT COUNT(*) FROM vse INNER JOIN zeme ON vse.zeme = zeme.zeme"))
                  .toInt(),
              1);
}

// The property page of a test condition asks for these columns by name; the note of a value
// follows it.
TEST_P(DataSchemaTest, PropertyTablesHaveTheColumnsThePagesAskFor)
{
    data::createDataTables(*connection, data::DatabaseKind::Ferrous);
    // Passes only if every named column exists; nothing was inserted into mechvlas, so no row
    // needs to come back.
    EXPECT_NO_THROW(connection->rows(
        QStringLiteral("SELECT x232, x293, x235, x288, stav_pz, x289, vyrobek_pz, x290,x291, "
                       "povrch_pz, x292, rozmer_pz, x1007, "
                       "re_pz, x1008, rel_pz, x1009, re_ta_pz, x1010, reh_pz, x1011, rm_pz, x1012, "
                       "rmo_pz, x1013, x1014, x1015, "
                       "x1016, x1017, x1018, x1019, x1020, x1021, x1022, x1023, x1024, x1025, "
                       "x1026, a5_po_pz, x1027, a5_ta_pz, "
                       "x1028, a10_po_pz, x1029, a10_ta_pz, x1030, a80_po_pz, x1031, a80_ta_pz, "
                       "x1033, z_pz, x1064, hb_pz, x1065, "
                       "hrb_pz, x1066, hrc_pz, x1067, hv_pz, x1068, alf90_p_pz, x1069, "
                       "alf180_p_pz, x1070, alf180_t_pz, x1071, "
                       "x1072, x1073, x1074, x1075, x1076, x1077, x1078, x1079, x1080, x1081, "
                       "x1082, x1083, x1084, x1085, x1086, "
                       "x1087, x1088, x1089, x1090, x1091, x1092, x1093, x1094, x1095, x1096, "
                       "x1097, svarit_pz, key_int FROM "
                       "mechvlas WHERE (x289='1' AND x290='1' AND x288='T') AND key_int=1")));
    auto all = connection->openResult(QStringLiteral("SELECT * FROM mechvlas"));
    // The key is the last column of mechvlas but the third of tepvlas.
    EXPECT_EQ(all->columnNames().last().toLower(), QStringLiteral("key_int"));
    auto heat = connection->openResult(QStringLiteral("SELECT * FROM tepvlas"));
    EXPECT_EQ(heat->columnNames().at(2).toLower(), QStringLiteral("key_int"));
    // In both column lists each name containing "_pz" must follow one starting with 'x'; a "_pz"
    // name at index 0 fails, since nothing precedes it.
    for (const QStringList* columns :
         {&data::mechanicalPropertyColumns(), &data::heatTreatmentColumns()}) {
        for (int i = 0; i < columns->size(); ++i) {
            if (columns->at(i).contains(QLatin1String("_pz"))) {
                EXPECT_TRUE(i > 0 && columns->at(i - 1).startsWith(QLatin1Char('x')))
                    << qPrintable(columns->at(i));
            }
        }
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(DataSchemaTest);

} // namespace
