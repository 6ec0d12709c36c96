#include "core/equivalents/GradeDatabaseFixture.h"

#include "data/FilterDescriptionFiles.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionEntryFile.h"
#include "equivalents/CompositionFilter.h"
#include "equivalents/CompositionSearch.h"
#include "equivalents/FoundStandards.h"
#include "results/CommandSet.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <set>

using equivalents::CompositionEntry;
using equivalents::LimitColumn;
using gradefixture::grade;

namespace
{

using Keys = std::set<int>;

// Grades whose composition sits on either side of the limits the tests enter: the key says
// which composition the grade has.
class CompositionSearchTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        const auto kind = data::DatabaseKind::Ferrous;
        gradefixture::createGradeDatabase(*connection, kind);
        gradefixture::addGrades(*connection, kind,
                                {
                                    grade(1, "CZE", "ČSN", "41 2050", "12 050", 1),
                                    grade(2, "DEU", "DIN", "17200", "C45", 2),
                                    grade(3, "CZE", "ČSN", "41 1373", "11 373", 3),
                                    grade(4, "GBR", "BS", "970", "070M20", 4),
                                    grade(5, "FRA", "NF", "A35-552", "XC48", 5),
                                    grade(6, "CZE", "ČSN", "41 3180", "13 180", 6),
                                    grade(7, "DEU", "DIN", "17200", "28Mn6", 7),
                                    grade(8, "USA", "AISI", "", "1340", 8),
                                    grade(9, "ITA", "UNI", "7845", "M'Grade 1", 9),
                                    grade(10, "CZE", "ČSN", "41 1375", "11 375", 0),
                                    grade(11, "DEU", "DIN", "17200", "C45E", 2),
                                });
        gradefixture::addCompositions(
            *connection, kind,
            {
                {1, {{"C", 0.42, 0.50}, {"Mn", 0.5, 0.8}, {"Cr", 0, 0.25}}},
                {2, {{"C", 0.25, 0.30}, {"Mn", 2.0, 3.0}, {"Cr", 0.4, 0.7}}},
                {3, {{"C", 0.10, 0.30}, {"Mn", 0, 1.4}}},
                {4, {{"C", 0, 0.3}, {"Mn", 1.8, 0}, {"Cr", 0.5, 0}}},
                {5, {{"C", 0.3, 0.6}, {"Mn", 0, 2.0}, {"Cr", 0.8, 1.1}}},
                {6, {{"C", 0.2, 0.5}, {"Mn", 1.0, 2.0}}},
                {7, {{"C", 0.24, 0.31}, {"Mn", 1.3, 1.65}}},
                {8, {{"C", 0.38, 0.43}, {"Mn", 1.6, 1.9}}},
                {9, {{"C", 0.21, 0.29}}},
            });
    }

    CompositionEntry
    entry(std::initializer_list<std::tuple<const char*, const char*, const char*>> limits) const
    {
        CompositionEntry e(data::elementList(data::DatabaseKind::Ferrous));
        for (const auto& [element, minimum, maximum] : limits) {
            const int row = e.rowOf(QString::fromUtf8(element));
            e.setLimit(row, LimitColumn::Minimum, QString::fromUtf8(minimum));
            e.setLimit(row, LimitColumn::Maximum, QString::fromUtf8(maximum));
        }
        return e;
    }

    Keys keysOf(const QString& table)
    {
        Keys keys;
        for (const auto& row : connection->rows(QStringLiteral("SELECT key_int FROM ") + table))
            keys.insert(row[0].toInt());
        return keys;
    }

    Keys found(const CompositionEntry& e, const QStringList& countries = {})
    {
        const QString table = QStringLiteral("pracnalez3x1");
        const int count = equivalents::RunCompositionSearch(
            *connection, table, equivalents::compositionCondition(e), countries);
        const Keys keys = keysOf(table);
        EXPECT_EQ(count, static_cast<int>(keys.size()));
        return keys;
    }

    QTemporaryDir temp;
};

TEST_P(CompositionSearchTest, RangeFindsTheGradesWhoseOwnRangeLiesInside)
{
    // 0,2 - 0,5: inside are 2, 6 (equal limits), 7, 8, 9 and 1 (0,50 on the limit); 3 starts
    // below, 5 ends above, 4 gives no minimum.
    EXPECT_EQ(found(entry({{"C", "0,2", "0,5"}})), (Keys{1, 2, 6, 7, 8, 9, 11}));
}

TEST_P(CompositionSearchTest, MinimumAloneIsReachedByMinimumOrByAMaximumWithoutMinimum)
{
    // Mn 1,8: 2 by its minimum 2,0, 4 by its minimum 1,8 alone, 5 by its maximum 2,0 without a
    // minimum; 6 and 8 start below 1,8 and do not count although they reach it.
    EXPECT_EQ(found(entry({{"Mn", "1,8", ""}})), (Keys{2, 4, 5, 11}));
}

TEST_P(CompositionSearchTest, MaximumAloneIsKeptByMaximumOrByAMinimumWithoutMaximum)
{
    // Cr 0,9 at most: 1 by its maximum, 2 by 0,7, 4 by its minimum alone; 5 ends at 1,1.
    EXPECT_EQ(found(entry({{"Cr", "", "0,9"}})), (Keys{1, 2, 4, 11}));
}

TEST_P(CompositionSearchTest, ElementsCombineAndCountriesRestrict)
{
    EXPECT_EQ(found(entry({{"C", "0,2", "0,5"}, {"Mn", "1,8", ""}})), (Keys{2, 11}));
    EXPECT_EQ(found(entry({{"C", "0,2", "0,5"}}), {QStringLiteral("CZE"), QStringLiteral("ITA")}),
              (Keys{1, 6, 9}));
    // A grade without a composition record is never found.
    EXPECT_EQ(found(entry({{"Cu", "", "99"}})), Keys{});
}

TEST_P(CompositionSearchTest, FoundStandardsKeepTheEntryAndReplaceTheirTableOnCorrection)
{
    equivalents::FoundStandards window(*connection, QStringLiteral("3"), 2, temp.path());
    EXPECT_EQ(window.table(), QStringLiteral("pracnalez3x2"));
    EXPECT_EQ(window.baseStatement(),
              QStringLiteral("SELECT * FROM pracnalez3x2 ORDER BY zeme,key_int"));
    ASSERT_EQ(window.search(entry({{"Mn", "1,8", ""}}), {}), 4);
    EXPECT_TRUE(QFile::exists(window.entryFilePath()));
    EXPECT_EQ(QFileInfo(window.entryFilePath()).fileName(), QStringLiteral("zadani2.txt"));

    // The correction starts from what was entered.
    CompositionEntry corrected(data::elementList(data::DatabaseKind::Ferrous));
    ASSERT_TRUE(window.loadEntry(corrected));
    EXPECT_EQ(corrected.row(corrected.rowOf(QStringLiteral("Mn"))).minimum, QStringLiteral("1,8"));
    EXPECT_EQ(corrected.row(corrected.rowOf(QStringLiteral("Mn"))).maximum, QString());

    // The window's history views stand on the table; a correction replaces it all the same.
    connection->execute(QStringLiteral(
        "CREATE VIEW pracnalez3x2_1 AS SELECT * FROM pracnalez3x2 WHERE zeme='DEU'"));
    corrected.setLimit(corrected.rowOf(QStringLiteral("Mn")), LimitColumn::Maximum,
                       QStringLiteral("3"));
    EXPECT_EQ(window.search(corrected, {}), 2);
    EXPECT_EQ(keysOf(window.table()), (Keys{2, 11}));

    // A correction that finds nothing leaves the table empty, not the old result.
    corrected.setLimit(corrected.rowOf(QStringLiteral("Mn")), LimitColumn::Maximum,
                       QStringLiteral("2,5"));
    EXPECT_EQ(window.search(corrected, {}), 0);
    EXPECT_TRUE(db::Catalog(*connection).tableExists(window.table()));
    EXPECT_EQ(keysOf(window.table()), Keys{});

    // An entry without limits is no search: the table stays as it is.
    EXPECT_THROW(window.search(entry({}), {}), std::invalid_argument);
}

TEST_P(CompositionSearchTest, ClosingTheWindowLeavesNoTableNorEntryFile)
{
    equivalents::FoundStandards window(*connection, QStringLiteral("3"), 5, temp.path());
    ASSERT_EQ(window.search(entry({{"C", "0,2", "0,5"}}), {}), 7);
    // The window showed its marked rows, which made a copy of them.
    connection->execute(QStringLiteral("CREATE TABLE pracnalez3x5_Ozn AS SELECT * FROM "
                                       "pracnalez3x5 WHERE key_int=1"));
    window.removeWorkingObjects();
    const db::Catalog catalog(*connection);
    EXPECT_EQ(catalog.listObjects(db::ObjectKind::Table, QStringLiteral("pracnalez3x5%")),
              QStringList());
    EXPECT_FALSE(QFile::exists(window.entryFilePath()));
    // Closing twice (after a failed close) is no error.
    EXPECT_NO_THROW(window.removeWorkingObjects());
}

TEST_P(CompositionSearchTest, FilterOfAWindowByCompositionIsAStepOfItsHistory)
{
    results::CommandSet window(results::WindowContext{connection.get(), QStringLiteral("3"),
                                                      QString(), temp.path(), 10,
                                                      app::WindowKind::GradeTable});
    const QString table =
        data::workingName(QStringLiteral("prz"), QStringLiteral("3"), window.CisSoub());
    connection->execute(
        QStringLiteral("CREATE TABLE %1 AS SELECT zeme,norma,norma_hl,znacka,"
                       "znac,cislo_int,key_int FROM vse WHERE zeme IN ('CZE','DEU')")
            .arg(table));
    QList<int> notices;
    QObject::connect(&window, &results::CommandSet::notice, [&](int text) { notices << text; });
    ASSERT_TRUE(window.open(QStringLiteral("SELECT * FROM %1 ORDER BY zeme,key_int").arg(table)));
    ASSERT_TRUE(window.Predej(QStringLiteral("key_int <> 7")));

    ASSERT_TRUE(equivalents::FilChemSloz(window, entry({{"C", "0,2", "0,5"}})));
    EXPECT_EQ(window.history().CurrentView(), 2);
    EXPECT_EQ(keysOf(window.tableShown()), (Keys{1, 2, 6, 11}));
    // The view keeps the columns of the table it filters.
    EXPECT_EQ(window.rows()->columnNames().join(QLatin1Char(',')).toLower(),
              QStringLiteral("zeme,norma,norma_hl,znacka,znac,cislo_int,key_int"));
    // The query information of the step names the description in the temp folder.
    const QString name = QStringLiteral("chs3x%1_2.txt").arg(window.CisSoub());
    EXPECT_EQ(window.history().ViewInfo(2).kind, name);
    QFile description(QDir(temp.path()).filePath(name));
    ASSERT_TRUE(description.open(QIODevice::ReadOnly));
    EXPECT_EQ(description.readAll(), QByteArray("C : 0,2 - 0,5\r\n"));

    // Nothing matches: the window stays, and so does the description of its step 2.
    EXPECT_FALSE(equivalents::FilChemSloz(window, entry({{"Cu", "50", ""}})));
    EXPECT_EQ(notices, QList<int>{501});
    EXPECT_EQ(window.history().CurrentView(), 2);
    EXPECT_FALSE(QFile::exists(
        QDir(temp.path()).filePath(QStringLiteral("chs3x%1_3.txt").arg(window.CisSoub()))));
    // Nothing entered: nothing happens.
    EXPECT_FALSE(equivalents::FilChemSloz(window, entry({})));
    EXPECT_EQ(window.history().LastView(), 2);

    data::removeFilterDescriptions(temp.path(), QStringLiteral("3"), window.CisSoub());
    EXPECT_FALSE(QFile::exists(QDir(temp.path()).filePath(name)));
    window.unload();
    connection->execute(QStringLiteral("DROP TABLE ") + table);
}

BREX_INSTANTIATE_BOTH_BACKENDS(CompositionSearchTest);

} // namespace
