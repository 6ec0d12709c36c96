/*
 * Runs GradeSearch over a ferrous grade database of eleven grades and checks which keys a
 * designation or standard search finds. A search's run takes the criteria and the chosen countries
 * and returns the number found. It leaves the grades in the working table pracovni3x<window> and
 * their compositions in the view chshled3x<window>; finding nothing leaves neither. Further tests
 * cover the Spanish dotted designations, the countries and standard kinds the database offers,
 * replacing a result, and the captions in each language.
 */
#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "db/Catalog.h"
#include "results/SearchCountries.h"
#include "search/GradeSearch.h"
#include "search/SearchWindow.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QSet>
#include <QTemporaryDir>

#include <set>

using gradefixture::grade;
using search::GradeSearch;
using search::SearchCriteria;
using search::SearchMode;
using search::SearchWindow;

namespace
{

using Keys = std::set<int>;

// Grades typed the ways the search forms must see through: blanks, dashes, brackets, an
// apostrophe and characters that are wildcards to the server.
class GradeSearchTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Leaves the database untouched when the base setup opened no connection.
        if (!connection)
            return;
        const auto kind = data::DatabaseKind::Ferrous;
        gradefixture::createGradeDatabase(*connection, kind);
        // The last argument is the composition number, with 0 meaning none. Keys 3 and 4 share
        // composition 2, and keys 1 and 10 share composition 1.
        gradefixture::addGrades(*connection, kind,
                                {
                                    grade(1, "CZE", "ČSN", "41 1373", "11 373", 1),
                                    grade(2, "CZE", "ČSN", "41 1375", "11-375", 0),
                                    grade(3, "DEU", "DIN", "17440", "X5CrNi18-10", 2),
                                    grade(4, "EHS", "EN", "10088-3", "X5CrNi18-10", 2),
                                    grade(5, "DEU", "DIN", "17440", "X2CrNi19-11", 3),
                                    grade(6, "ITA", "UNI", "6900", "O'Neil 1", 0),
                                    grade(7, "USA", "AISI", "", "50%Ni", 0),
                                    grade(8, "USA", "AISI", "", "50xNi", 0),
                                    grade(9, "DEU", "DIN EN", "10025", "S235JR (1.0038)", 4),
                                    grade(10, "DAN", "DS", "12", "11373", 1),
                                    grade(11, "JPN", "JIS", "G 4303", "SUS 304", 2),
                                });
        // Only compositions 1 to 4 get element limits; composition 4 is that of key 9.
        gradefixture::addCompositions(*connection, kind,
                                      {{1, {{"C", 0, 0.17}}},
                                       {2, {{"C", 0, 0.07}, {"Cr", 17, 19.5}}},
                                       {3, {{"C", 0, 0.03}}},
                                       {4, {{"C", 0, 0.2}}}});
    }

    // A set is used so the order of the rows does not matter and the size counts distinct keys.
    Keys keysOf(const QString& table)
    {
        Keys keys;
        for (const auto& row : connection->rows(QStringLiteral("SELECT key_int FROM ") + table))
            keys.insert(row[0].toInt());
        return keys;
    }

    GradeSearch designationSearch(int window = 1)
    {
        // The window number ends the table names: window 4 gives pracovni3x4.
        return GradeSearch(*connection, SearchMode::Designation, QStringLiteral("3"), window,
                           QString());
    }
    GradeSearch standardSearch(int window = 1)
    {
        return GradeSearch(*connection, SearchMode::Standard, QStringLiteral("3"), window,
                           QString());
    }

    Keys foundByDesignation(const char* typed, const QStringList& countries = {})
    {
        GradeSearch search = designationSearch();
        const int count = search.run({QString::fromUtf8(typed), {}, {}}, countries);
        // A search that finds nothing leaves no working table, so the table is not read.
        const Keys keys = count == 0 ? Keys{} : keysOf(search.workingTable());
        // The returned count must match the rows left in the table.
        EXPECT_EQ(count, static_cast<int>(keys.size())) << typed;
        return keys;
    }

    Keys foundByStandard(const char* kind, const char* number)
    {
        GradeSearch search = standardSearch();
        const int count =
            search.run({QString(), QString::fromUtf8(kind), QString::fromUtf8(number)}, {});
        const Keys keys = count == 0 ? Keys{} : keysOf(search.workingTable());
        EXPECT_EQ(count, static_cast<int>(keys.size())) << kind << " " << number;
        return keys;
    }
};

TEST_P(GradeSearchTest, DesignationIsSearchedInItsSearchForm)
{
    // Key 10 is stored as 11373 without the blank, yet both spellings find it. Once dashes are
    // ignored, *CrNi1* also reaches X2CrNi19-11. The pattern 50_Ni does not match 50xNi.
    const struct {
        const char* typed;
        Keys expected;
    } cases[] = {
        // Blanks and dashes typed or stored do not matter.
        {"11 373", {1, 10}},
        {"11373", {1, 10}},
        {"11-375", {2}},
        {"11 375", {2}},
        {"x5crni 18-10", {3, 4}},
        {"X5CrNi*", {3, 4}},
        {"*CrNi1*", {3, 4, 5}},
        // A bracketed remark is no part of the designation.
        {"S235JR", {9}},
        {"S235JR (1.0038)", {9}},
        // An apostrophe is searched, "%" and "_" are themselves, not wildcards.
        {"O'Neil 1", {6}},
        {"O'N*", {6}},
        {"50%Ni", {7}},
        {"50_Ni", {}},
        {"nothing like it", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundByDesignation(c.typed), c.expected) << c.typed;
}

TEST_P(GradeSearchTest, StandardByKindNumberOrBoth)
{
    // DIN alone does not reach the DIN EN of key 9, while DIN* does. A lower-case kind still finds
    // ČSN.
    const struct {
        const char* kind;
        const char* number;
        Keys expected;
    } cases[] = {
        {"DIN", "", {3, 5}},
        {"DIN EN", "", {9}},
        // Blanks of a kind are not searched; two trailing asterisks stand for one wildcard.
        {"DINEN", "", {9}},
        {"DIN**", "", {3, 5, 9}},
        {"DIN*", "", {3, 5, 9}},
        {"", "17440", {3, 5}},
        {"", "41 1373", {1}},
        {"", "41-1373", {1}},
        {"", "10088*", {4}},
        {"ČSN", "41 1375", {2}},
        {"čsn", "411373", {1}},
        {"DIN", "10025", {}},
        {"JIS", "G 4303", {11}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(foundByStandard(c.kind, c.number), c.expected) << c.kind << "/" << c.number;
}

// Spanish F and C grades are stored without their dots: whenever Spain is searched, alone, with
// other countries or among all, the typed dots go too; without Spain they are kept. Numbers of
// standards keep their dots, as they are stored.
TEST_P(GradeSearchTest, SpanishDesignationsAreFoundWheneverSpainIsSearched)
{
    // Key 12 has the dotted designation; key 13 has a dotted standard number.
    gradefixture::addGrades(*connection, data::DatabaseKind::Ferrous,
                            {grade(12, "ESP", "UNE", "36011", "F.1140", 0),
                             grade(13, "ESP", "UNE", "F.1140", "C45k", 0)});
    const QString spain = QStringLiteral("ESP");
    const QString czech = QStringLiteral("CZE");
    const struct {
        QStringList countries;
        Keys expected;
    } cases[] = {
        {{spain}, {12}},
        {{czech, spain}, {12}},
        {{}, {12}},
        {{czech}, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(foundByDesignation("F.1140", c.countries), c.expected)
            << qPrintable(c.countries.join(','));
        // A lower-case pattern with a wildcard behaves the same.
        EXPECT_EQ(foundByDesignation("f.11*", c.countries), c.expected)
            << qPrintable(c.countries.join(','));
        GradeSearch search = standardSearch();
        const int found = search.run({QString(), QString(), QStringLiteral("F.1140")}, c.countries);
        // The number search finds key 13, with its dots, unless only Czech grades are searched.
        EXPECT_EQ(found, c.countries == QStringList{czech} ? 0 : 1)
            << qPrintable(c.countries.join(','));
    }
}

// All countries are every country the database holds, Denmark of the non-ferrous data and any
// country an update brought among them.
TEST_P(GradeSearchTest, AllCountriesAreEveryCountryOfTheDatabase)
{
    // A country added only with this grade is still among all countries, so 11373 now finds keys
    // 1, 10 and 14.
    gradefixture::addGrades(*connection, data::DatabaseKind::Ferrous,
                            {grade(14, "XYZ", "XS", "1", "11 373", 0)});
    EXPECT_EQ(foundByDesignation("11373"), (Keys{1, 10, 14}));
    EXPECT_EQ(foundByDesignation("11373", {QStringLiteral("DAN")}), Keys{10});
    // Key 11 of Japan is SUS 304, so only the EN grade matches.
    EXPECT_EQ(foundByDesignation("X5CrNi*", {QStringLiteral("EHS"), QStringLiteral("JPN")}),
              Keys{4});

    connection->execute(QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('CZE', 'ČSN'), "
                                       "('DAN', 'DS'), ('XYZ', 'XS')"));
    const QTemporaryDir temp;
    // The standard kinds offered by a window over all non-ferrous countries come from the zeme
    // rows just added, with an empty entry among them.
    SearchWindow all(results::WindowContext{connection.get(), QStringLiteral("3"), QString(),
                                            temp.path(), 10, app::WindowKind::SearchByStandard},
                     SearchMode::Standard,
                     results::GradeTableCountries::all(data::DatabaseKind::NonFerrous));
    const QStringList kinds = all.standardKinds();
    EXPECT_EQ(QSet<QString>(kinds.begin(), kinds.end()),
              (QSet<QString>{QString(), QStringLiteral("ČSN"), QStringLiteral("DS"),
                             QStringLiteral("XS")}));

    // The countries are inserted in reverse order and come back sorted.
    connection->execute(QStringLiteral("INSERT INTO pocet (zeme, pocet) VALUES ('XYZ', 1), "
                                       "('DAN', 1), ('CZE', 2)"));
    EXPECT_EQ(results::countriesOfDatabase(*connection),
              (QStringList{QStringLiteral("CZE"), QStringLiteral("DAN"), QStringLiteral("XYZ")}));
}

TEST_P(GradeSearchTest, FoundGradesCarryTheirCompositionsInTheWindowsOwnView)
{
    GradeSearch search = designationSearch(4);
    EXPECT_EQ(search.workingTable(), QStringLiteral("pracovni3x4"));
    EXPECT_EQ(search.compositionTable(), QStringLiteral("chshled3x4"));
    // The window's view orders the result by country, then by key.
    EXPECT_EQ(search.baseStatement(),
              QStringLiteral("SELECT * FROM pracovni3x4 ORDER BY zeme,key_int"));
    // The 1.0038 of key 9 is in brackets and is no part of its designation, so key 9 is not found.
    ASSERT_EQ(search.run({QStringLiteral("*1*"), {}, {}}, {}), 7); // keys 1 to 6 and 10
    std::set<int> compositions;
    for (const auto& row : connection->rows(QStringLiteral("SELECT cislo_int FROM chshled3x4")))
        compositions.insert(row[0].toInt());
    // Grades without a composition (0) have no record; a shared one is there once.
    EXPECT_EQ(compositions, (std::set<int>{1, 2, 3}));
    // There are three rows, for composition numbers 1, 2 and 3, although five of the found grades
    // have a composition.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM chshled3x4")).toInt(), 3);
    // The table keeps the columns of the window, ordered by country.
    const auto rows = connection->openResult(QStringLiteral("SELECT * FROM pracovni3x4"));
    // Compared in lower case, in table order.
    EXPECT_EQ(rows->columnNames().join(QLatin1Char(',')).toLower(),
              QStringLiteral("zeme,norma,norma_hl,znacka,znac,cislo_int,key_int,vyznam"));
    EXPECT_TRUE(search.hasResult());
}

TEST_P(GradeSearchTest, NothingFoundLeavesNoTableAndBlankCriteriaDoNotSearch)
{
    GradeSearch search = standardSearch(2);
    // A first result exists, so the empty search that follows must remove its table and view.
    ASSERT_GT(search.run({QString(), QStringLiteral("DIN"), QString()}, {}), 0);
    EXPECT_EQ(search.run({QString(), QStringLiteral("GOST"), QString()}, {}), 0);
    EXPECT_FALSE(search.hasResult());
    const db::Catalog catalog(*connection);
    EXPECT_FALSE(catalog.tableExists(search.workingTable()));
    EXPECT_FALSE(catalog.viewExists(search.compositionTable()));
    // Each mode has its own not-found text number.
    EXPECT_EQ(search.notFoundText(), 514);
    EXPECT_EQ(designationSearch().notFoundText(), 502);

    QStringList statements;
    // Every statement sent from here on is recorded, to show that blank criteria reach no SQL.
    connection->setStatementObserver([&](const QString& sql) { statements << sql; });
    // In standard mode only the kind and number count, so a designation with a blank kind and
    // number gives 0 without a statement.
    EXPECT_EQ(search.run({QStringLiteral("X5*"), QStringLiteral("  "), QStringLiteral(" ")}, {}),
              0);
    // Likewise, a blank designation in designation mode gives 0, whatever the kind.
    EXPECT_EQ(designationSearch().run({QStringLiteral("   "), QStringLiteral("DIN"), {}}, {}), 0);
    EXPECT_EQ(statements, QStringList());
}

TEST_P(GradeSearchTest, ANewSearchReplacesTheOldResultAndItsHistory)
{
    GradeSearch search = designationSearch();
    ASSERT_EQ(search.run({QStringLiteral("X5*"), {}, {}}, {}), 2);
    // A history view built on the working table, as a filter would make.
    connection->execute(
        QStringLiteral("CREATE VIEW pracovni3x1_1 AS SELECT * FROM pracovni3x1 WHERE zeme='DEU'"));
    EXPECT_TRUE(search.criterionEdited());
    EXPECT_FALSE(search.criterionEdited()); // already back in the input state
    // Runs again with that view still on the old table; the new result holds only keys 1 and 10.
    ASSERT_EQ(search.run({QStringLiteral("11373"), {}, {}}, {}), 2);
    EXPECT_EQ(keysOf(search.workingTable()), (Keys{1, 10}));
    // Afterwards, neither name is left in the catalog.
    search.dropTables();
    const db::Catalog catalog(*connection);
    EXPECT_FALSE(catalog.tableExists(search.workingTable()));
    EXPECT_FALSE(catalog.viewExists(search.compositionTable()));

    // A table of compositions that an older program left gives way to the view.
    connection->execute(QStringLiteral("CREATE TABLE chshled3x1 (cislo_int INTEGER)"));
    // The run replaces that table with the composition view of the same name.
    ASSERT_EQ(search.run({QStringLiteral("11373"), {}, {}}, {}), 2);
    EXPECT_FALSE(catalog.tableExists(search.compositionTable()));
    // Keys 1 and 10 share one composition.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM chshled3x1")).toInt(), 1);
}

TEST_P(GradeSearchTest, StandardKindsOfTheChosenCountries)
{
    // The kind of AUT is padded with blanks, and IND has one NULL kind.
    connection->execute(QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('CZE', 'ČSN'), "
                                       "('DEU', 'DIN'), ('DEU', 'DIN EN'), ('EHS', 'EN'), "
                                       "('IND', NULL), ('IND', 'IS'), ('AUT', ' DIN ')"));
    // ' DIN ' is trimmed and merges with DIN, and the empty entry comes first.
    EXPECT_EQ(results::standardKinds(*connection, {QStringLiteral("DEU"), QStringLiteral("AUT")}),
              (QStringList{QString(), QStringLiteral("DIN"), QStringLiteral("DIN EN")}));
    EXPECT_EQ(results::standardKinds(*connection, {QStringLiteral("IND")}),
              (QStringList{QString(), QStringLiteral("IS")}));
    // No countries means all: the five distinct kinds ČSN, DIN, DIN EN, EN and IS, plus the empty
    // entry, make 6.
    EXPECT_EQ(results::standardKinds(*connection, {}).size(), 6);
}

TEST_P(GradeSearchTest, CaptionsNameWhatWasSearched)
{
    // The language is global state, so each caption depends on the last call before it.
    app::setCurrentLanguage(app::lang::Czech);
    EXPECT_EQ(designationSearch().inputCaption(), QStringLiteral("Hledat dle značky"));
    // The typed designation is trimmed in the caption.
    EXPECT_EQ(designationSearch().resultCaption({QStringLiteral(" 11 373 "), {}, {}}),
              QStringLiteral("Hledat dle značky (Značka = 11 373)"));
    EXPECT_EQ(standardSearch().resultCaption(
                  {QString(), QStringLiteral("ČSN"), QStringLiteral("41 2010")}),
              QStringLiteral("Hledat dle normy (Stupeň = ČSN, Číslo = 41 2010)"));
    EXPECT_EQ(standardSearch().resultCaption({QString(), QString(), QStringLiteral("17440")}),
              QStringLiteral("Hledat dle normy (Číslo = 17440)"));
    app::setCurrentLanguage(app::lang::English);
    EXPECT_EQ(standardSearch().resultCaption({QString(), QStringLiteral("DIN"), QString()}),
              QStringLiteral("Search by standard (Type = DIN)"));
    // An empty list stands for all countries, and the joining OR is the same in both languages
    // shown.
    EXPECT_EQ(results::countryText({}), QStringLiteral("Country : <All countries> OR"));
    app::setCurrentLanguage(app::lang::Czech);
    EXPECT_EQ(results::countryText({QStringLiteral("AUT"), QStringLiteral("CZE")}),
              QStringLiteral("Zem : 'AUT' OR 'CZE' OR "));
}

BREX_INSTANTIATE_BOTH_BACKENDS(GradeSearchTest);

} // namespace
