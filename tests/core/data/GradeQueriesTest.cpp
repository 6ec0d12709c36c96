/*
 * Runs the grade searches and grade table statements against a real database on each backend,
 * using a small ferrous grade table filled in SetUp. Each search test builds a condition with
 * designationCondition or standardCondition, wraps it in gradeSearchQuery with an optional country
 * condition, runs it and compares the set of key_int values returned. The table tests check the
 * column order, the row order and the joined composition and material texts of gradeTableQuery.
 * They also check that gradeTableView, once ordered, gives the same columns and rows for both
 * database kinds.
 */
#include "data/GradeQueries.h"
#include "data/DataSchema.h"
#include "demo/GradeWriter.h"
#include "demo/TableWriter.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <set>

namespace
{

using Keys = std::set<int>;

// A few grades of several countries, typed the ways the searches must see through.
class GradeQueriesTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Returns early when BothBackends::SetUp left no connection, so nothing is written.
        if (!connection)
            return;
        // The tables must exist before GradeWriter adds rows to them.
        data::createDataTables(*connection, data::DatabaseKind::Ferrous);
        demo::GradeWriter grades(*connection, data::DatabaseKind::Ferrous);
        // Keys are given in the order of this list starting at 1, so the first CZE row is key 1
        // and the last USA row is key 8. The designations use blanks, dashes, lower case, an
        // apostrophe and a percent sign so the searches must see through each. The composition
        // values 30 and 31 point at chemsloz rows; 0 has no note.
        const struct {
            const char* country;
            const char* kind;
            const char* number;
            const char* designation;
            const char* material;
            int composition;
        } rows[] = {
            {"CZE", "ČSN", "41 1373", "11 373", "KO", 30},
            {"CZE", "ČSN", "41 1375", "11-375", "KO", 0},
            {"DEU", "DIN", "17440", "X5CrNi18-10", "AS", 31},
            {"EHS", "EN", "10088-3", "X5CrNi18-10", "AS", 31},
            {"AUT", "ÖNORM", "EN 10088-3", "x5crni18-10", "AS", 31},
            {"ITA", "UNI", "6900", "O'Neil 1", "AS", 0},
            {"USA", "AISI", "", "50%Ni", "", 0},
            {"USA", "AISI", "", "50xNi", "", 0},
        };
        // Incremented before each use, so the first row gets key 1.
        int key = 0;
        for (const auto& r : rows)
            grades.add({++key, QString::fromUtf8(r.country), QString::fromUtf8(r.kind),
                        QString::fromUtf8(r.number), QString::fromUtf8(r.designation), QString(),
                        QString::fromUtf8(r.material), r.composition, QString()});
        grades.finish();
        // Material meanings sit in vyznam and its aj_ counterpart; a table query with the language
        // "aj_" reads the aj_ column, as the later test expects "Structural steel" for KO.
        demo::TableWriter materials(
            *connection, QStringLiteral("mat"),
            {QStringLiteral("mat"), QStringLiteral("vyznam"), QStringLiteral("aj_vyznam")});
        materials.add({QStringLiteral("KO"), QStringLiteral("Konstrukční ocel"),
                       QStringLiteral("Structural steel")});
        materials.add({QStringLiteral("AS"), QStringLiteral("Austenitická ocel"),
                       QStringLiteral("Austenitic steel")});
        materials.finish();
        demo::TableWriter texts(*connection, QStringLiteral("chemsloz"),
                                {QStringLiteral("cislo_int"), QStringLiteral("poznamka"),
                                 QStringLiteral("aj_poznamka")});
        // Notes are keyed by cislo_int and match the composition values 30 and 31. Rows with
        // composition 0 find no note, so their note reads NULL, as shown for key 2.
        texts.add({30, QStringLiteral("C: max 0,17%"), QStringLiteral("C: max 0,17%")});
        texts.add({31, QStringLiteral("Cr: 17,5 - 19,5%"), QStringLiteral("Cr: 17,5 - 19,5%")});
        texts.finish();
    }

    // Collects the key column into a set, so the order and any repeats of the result rows do not
    // affect the comparisons.
    Keys keysOf(const QString& statement, const QString& keyColumn = QStringLiteral("key_int"))
    {
        auto result = connection->openResult(statement);
        Keys keys;
        const int column = result->columnIndex(keyColumn);
        for (int r = 0; r < result->rowCount(); ++r)
            keys.insert(result->value(r, column).toInt());
        return keys;
    }

    Keys search(const QString& criterion, const QStringList& countries = {})
    {
        // An empty country list gives an empty country condition, and all countries are searched.
        return keysOf(data::gradeSearchQuery(connection->backend(), QString(),
                                             data::countryCondition(countries), criterion));
    }
};

TEST_P(GradeQueriesTest, DesignationSearchSeesThroughHowADesignationIsTyped)
{
    const QStringList czech = {QStringLiteral("CZE")};
    // Stored forms drop blanks and dashes and matching ignores case: "11 37*" becomes 1137%,
    // matching both 11373 and 11375. The % and ' cases find nothing because they are searched
    // literally. "_0xNi" would match 50xNi if _ were a one-character wildcard, and "50%Ni" finds
    // key 7 but not 50xNi for the same reason.
    const struct {
        const char* typed;
        QStringList countries;
        Keys expected;
    } cases[] = {
        {"11 373", czech, {1}},
        {"11373", czech, {1}},
        {"11-373", czech, {1}},
        {"11 37*", czech, {1, 2}},
        {"11 373", {QStringLiteral("DEU")}, {}},
        {"X5CrNi*", QStringList(), {3, 4, 5}},
        {"x5crni*", {QStringLiteral("DEU")}, {3}},
        {"O'Neil*", QStringList(), {6}},
        {"50%Ni", QStringList(), {7}},
        {"%", QStringList(), {}},
        {"'", QStringList(), {}},
        {"_0xNi", QStringList(), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(search(data::designationCondition(QString::fromUtf8(c.typed)), c.countries),
                  c.expected)
            << c.typed;
}

TEST_P(GradeQueriesTest, StandardSearchFindsKindNumberAndAdoptions)
{
    // "čsn" in lower case still finds keys 1 and 2, and "ČS**" becomes ČS% and finds them too. An
    // empty number with AISI finds both rows whose number is empty.
    const struct {
        const char* kind;
        const char* number;
        Keys expected;
    } cases[] = {
        {"DIN", "17440", {3}},
        {"", "17440", {3}},
        // The Austrian adoption of EN 10088-3 is found under EN as well as under ÖNORM.
        {"", "10088-3", {4, 5}},
        {"EN", "", {4, 5}},
        {"ÖNORM", "EN 10088-3", {5}},
        {"čsn", "", {1, 2}},
        {"ČS**", "", {1, 2}},
        {"ČSN", "41 1373", {1}},
        {"DIN", "10088-3", {}},
        {"AISI", "", {7, 8}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(
            search(data::standardCondition(QString::fromUtf8(c.kind), QString::fromUtf8(c.number))),
            c.expected)
            << c.kind << " / " << c.number;
}

// The grade table's working view, ordered, reads the rows and columns of the grade table's
// statement, however its backend reads the composition note and the material meaning.
void expectViewAsQuery(db::Connection& c, data::DatabaseKind kind)
{
    // Runs four combinations: no country filter or DEU and DAN, each without a language prefix and
    // with aj_.
    for (const QString& countries :
         {QString(), data::countryCondition({QStringLiteral("DEU"), QStringLiteral("DAN")})}) {
        for (const QString& language : {QString(), QStringLiteral("aj_")}) {
            SCOPED_TRACE((countries + QLatin1Char('/') + language).toStdString());
            const QString query = data::gradeTableQuery(kind, language, countries);
            // The view has no order of its own, so ORDER BY zeme,key_int is added to match the
            // order of the query's rows.
            const QString view = data::gradeTableView(c.backend(), kind, language, countries) +
                                 QStringLiteral(" ORDER BY zeme,key_int");
            // Names are lower-cased before comparison, so only the names and their order have to
            // match, not their case.
            const auto columnsOf = [&c](const QString& statement) {
                const auto result = c.openResult(statement);
                QStringList names;
                for (const QString& name : result->columnNames())
                    names << name.toLower();
                return names;
            };
            EXPECT_EQ(columnsOf(view), columnsOf(query));
            // Rows are compared in order and value by value.
            EXPECT_EQ(c.rows(view), c.rows(query));
        }
    }
}

TEST_P(GradeQueriesTest, GradeTableShowsCompositionAndMaterialInTheLanguage)
{
    auto result = connection->openResult(data::gradeTableQuery(
        data::DatabaseKind::Ferrous, QStringLiteral("aj_"),
        data::countryCondition({QStringLiteral("DEU"), QStringLiteral("CZE")})));
    QStringList columns;
    for (const QString& c : result->columnNames())
        columns << c.toLower();
    EXPECT_EQ(columns,
              QString("zeme,norma,norma_hl,znacka,znac,key_int,cislo_int,aj_poznamka,aj_vyznam")
                  .split(','));
    // DEU and CZE select keys 1, 2 and 3; CZE sorts before DEU, so the DEU row is the last.
    ASSERT_EQ(result->rowCount(), 3);
    // Ordered by country, then key.
    EXPECT_EQ(result->value(0, QStringLiteral("key_int")).toInt(), 1);
    EXPECT_EQ(result->value(1, QStringLiteral("key_int")).toInt(), 2);
    EXPECT_EQ(result->value(2, QStringLiteral("zeme")).toString(), QStringLiteral("DEU"));
    EXPECT_EQ(result->value(0, QStringLiteral("aj_vyznam")).toString(),
              QStringLiteral("Structural steel"));
    EXPECT_EQ(result->value(2, QStringLiteral("aj_poznamka")).toString(),
              QStringLiteral("Cr: 17,5 - 19,5%"));
    // Key 2 has composition 0, which has no chemsloz row, so its note is NULL.
    EXPECT_TRUE(result->value(1, QStringLiteral("aj_poznamka")).isNull());

    // With no language and no country condition every key from 1 to 8 is returned.
    EXPECT_EQ(keysOf(data::gradeTableQuery(data::DatabaseKind::Ferrous, QString(), QString())),
              (Keys{1, 2, 3, 4, 5, 6, 7, 8}));
    expectViewAsQuery(*connection, data::DatabaseKind::Ferrous);
}

TEST_P(GradeQueriesTest, NonFerrousGradeTableNamesTheSemiProduct)
{
    // The non-ferrous kind gets its own database, because its tables differ from those built in
    // SetUp.
    auto nz = server->createDatabase(QStringLiteral("BREX32_NZ"));
    data::createDataTables(*nz, data::DatabaseKind::NonFerrous);
    demo::GradeWriter grades(*nz, data::DatabaseKind::NonFerrous);
    grades.add({1, QStringLiteral("DEU"), QStringLiteral("DIN"), QStringLiteral("1725"),
                QStringLiteral("AlMgSi1"), QString(), QStringLiteral("AL6"), 0,
                QStringLiteral("T")});
    grades.add({2, QStringLiteral("DAN"), QStringLiteral("DS"), QString(), QStringLiteral("6082"),
                QString(), QStringLiteral("AL6"), 0, QString()});
    grades.finish();
    // mat and Polotovar are filled directly; only the DEU grade has a semi-product code, T.
    nz->execute(QStringLiteral("INSERT INTO mat (mat, vyznam) VALUES ('AL6', 'Slitina AlMgSi')"));
    nz->execute(
        QStringLiteral("INSERT INTO Polotovar (V, Vyznam) VALUES ('T', 'Tvářené výrobky')"));

    const auto rows = [&](const QString& countries) {
        return nz->rows(
            data::gradeTableQuery(data::DatabaseKind::NonFerrous, QString(), countries));
    };
    const auto chosen =
        rows(data::countryCondition({QStringLiteral("DEU"), QStringLiteral("DAN")}));
    ASSERT_EQ(chosen.size(), 2u);
    // Column 8 holds the material meaning; DAN sorts before DEU, so row 0 is the DAN grade, which
    // has no semi-product.
    EXPECT_TRUE(chosen[0][8].isNull()); // DAN without semi-product
    // With a country condition the joined text ends in a blank; without one, as in the check
    // below, it does not. The test pins both forms.
    EXPECT_EQ(chosen[1][8].toString(), QStringLiteral("Slitina AlMgSi, (Tvářené výrobky) "));
    const auto all = rows(QString());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1][8].toString(), QStringLiteral("Slitina AlMgSi, (Tvářené výrobky)"));
    expectViewAsQuery(*nz, data::DatabaseKind::NonFerrous);
}

BREX_INSTANTIATE_BOTH_BACKENDS(GradeQueriesTest);

} // namespace
