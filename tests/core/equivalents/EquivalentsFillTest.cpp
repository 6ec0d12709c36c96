/*
 * Tests the two searches for equivalent grades, by similarity codes and by chemical composition,
 * on a small grade database that is built again for each backend. SetUp fills the database with
 * grades that each show one decision of the searches. The fixture helpers read a source grade by
 * key, read back the found table of `tables`, and build the Cr/Mo entry that matches source 10.
 * The tests call the fill functions directly, or drive them through EquivalentsWindow, and then
 * check the rows found, their ranking and its explanation, the report export, and that closed
 * windows leave no tables behind.
 */
#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "db/Catalog.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionFill.h"
#include "equivalents/EquivalentExplanation.h"
#include "equivalents/EquivalentTables.h"
#include "equivalents/EquivalentsWindow.h"
#include "equivalents/SimilarityFill.h"
#include "equivalents/SourceComposition.h"
#include "equivalents/SourceGrades.h"

#include "db/ResultSet.h"
#include "report/ReportExport.h"
#include "results/RowLocator.h"
#include "support/QtPrinting.h"

#include <QTemporaryDir>

#include <map>
#include <utility>
#include <vector>

using equivalents::CompositionEntry;
using equivalents::LimitColumn;

namespace
{

// Character 7 closes each code in a grade's similarity column. A whole code is therefore the text
// between two of these characters, or between the start of the column and the first one, which is
// what the LIKE patterns in the case test build.
const QChar Bel(7);

// The standard and its second field are the same for every grade. The material defaults to "KO",
// so only grade 16, given "XX", counts as another material.
demo::GradeRow gradeWith(int key, const char* country, const char* designation, QStringList codes,
                         int composition, const char* material = "KO")
{
    demo::GradeRow row = gradefixture::grade(key, country, "STD", "1", designation, composition);
    // Each code is appended with its closing character, so {"A1", "B2"} adds A1, Bel, B2, Bel, and
    // an empty list adds nothing.
    for (const QString& code : codes)
        row.similarityCodes += code + Bel;
    row.material = QString::fromUtf8(material);
    return row;
}

// Source 1 (CZE 12 050) has the codes A1 and B2, source 10 (CZE 15 142) the composition
// Cr 0,90 - 1,20 and Mo 0,15 - 0,30; around them grades that show each decision.
class EquivalentsFillTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Without a connection the fixture builds nothing, and returning here avoids dereferencing
        // it.
        if (!connection)
            return;
        // The explanation text checked later is compared against English wording.
        app::setCurrentLanguage(app::lang::English);
        gradefixture::createGradeDatabase(*connection, kind);
        // The last argument of each grade is its composition number, which links it to the records
        // added below. Composition 30 gets no record, so grades 1 to 7 serve only the similarity
        // tests.
        gradefixture::addGrades(
            *connection, kind,
            {
                gradeWith(1, "CZE", "12 050", {"A1", "B2"}, 30),
                gradeWith(2, "DEU", "C45", {"B2"}, 30),
                gradeWith(3, "DEU", "C45E", {"XA1"}, 30), // A1 only as the ending of XA1
                gradeWith(4, "GBR", "080M46", {"Z", "A1"}, 30),
                gradeWith(5, "CZE", "12 051", {"A1"}, 30), // the source's own country
                gradeWith(6, "FRA", "XC48", {}, 30),       // no similarity characters
                gradeWith(7, "ITA", "C'45", {"B2"}, 30),

                gradeWith(10, "CZE", "15 142", {}, 40), gradeWith(11, "DEU", "42CrMo4", {}, 41),
                gradeWith(12, "GBR", "708M40", {}, 42),           // Mn 2,0 as a minimum only
                gradeWith(13, "USA", "4140", {}, 43),             // Mn 1,8 at most: on the limit
                gradeWith(14, "FRA", "42CD4", {}, 44),            // Cr exactly on grade 2
                gradeWith(15, "ITA", "42Mo4", {}, 45),            // no chromium stated
                gradeWith(16, "DEU", "42CrMo4+QT", {}, 41, "XX"), // another material
                gradeWith(17, "CZE", "15 142.6", {}, 41),         // the source's own country
            });
        // Each element has a minimum and a maximum, and 0 stands for a bound that is not stated:
        // composition 42 has only a Mn minimum and 43 only a Mn maximum.
        gradefixture::addCompositions(
            *connection, kind,
            {
                {40, {{"Cr", 0.9, 1.2}, {"Mo", 0.15, 0.3}}},
                {41, {{"Cr", 0.8, 1.1}, {"Mo", 0.15, 0.3}}},
                {42, {{"Cr", 0.9, 1.2}, {"Mo", 0.15, 0.3}, {"Mn", 2.0, 0}}},
                {43, {{"Cr", 0.9, 1.2}, {"Mo", 0.15, 0.3}, {"Mn", 0, 1.8}}},
                {44, {{"Cr", 0.81, 1.32}, {"Mo", 0.15, 0.3}}},
                {45, {{"Mo", 0.15, 0.3}}},
            });
    }

    equivalents::SourceGrade source(qint64 key)
    {
        // The first grade returned for the key is used. `at(0)` throws if no grade has that key.
        return equivalents::gradesByKey(*connection, key).at(0);
    }

    // key -> group of the similarity kind, or key -> accuracy grade of the composition kind.
    std::vector<std::pair<qint64, int>> foundRows(const QString& column, const QString& order)
    {
        // The pairs come in the order given by `order`. The second value is read as an int from
        // whichever column is asked for, klic or sp.
        std::vector<std::pair<qint64, int>> rows;
        for (const auto& r :
             connection->rows(QStringLiteral("SELECT key_int,%1 FROM %2 ORDER BY %3")
                                  .arg(column, tables.found(), order)))
            rows.emplace_back(r[0].toLongLong(), r[1].toInt());
        return rows;
    }

    CompositionEntry chromiumMolybdenum() const
    {
        // The limits are typed as text with a decimal comma, as a user enters them, and they equal
        // composition 40 of source 10.
        CompositionEntry e(data::elementList(kind));
        e.setLimit(e.rowOf(QStringLiteral("Cr")), LimitColumn::Minimum, QStringLiteral("0,90"));
        e.setLimit(e.rowOf(QStringLiteral("Cr")), LimitColumn::Maximum, QStringLiteral("1,20"));
        e.setLimit(e.rowOf(QStringLiteral("Mo")), LimitColumn::Minimum, QStringLiteral("0,15"));
        e.setLimit(e.rowOf(QStringLiteral("Mo")), LimitColumn::Maximum, QStringLiteral("0,30"));
        return e;
    }

    int fillByComposition(const CompositionEntry& entry, const QStringList& countries = {},
                          int stupLeg = 0)
    {
        // The search always starts from source 10. The tests show that an empty country list
        // admits every country except the source's own, and that stupLeg 0 does not restrict the
        // class.
        return equivalents::FillEquivalentsByComposition(
            *connection, tables, {source(10), &entry, kind, stupLeg, countries, QString()});
    }

    const data::DatabaseKind kind = data::DatabaseKind::Ferrous;
    // Tables of the same prefix but a different number (2 in the two-window test) get their own
    // names, so two windows do not overwrite each other.
    equivalents::EquivalentTables tables{QStringLiteral("3"), 1};
};

TEST_P(EquivalentsFillTest, SimilarityListsGradesSharingAWholeCodeGroupedBySource)
{
    // Each similarity test creates this table before filling it.
    tables.createSimilarityTable(*connection, QString());
    // Sources 1 and 6 make groups 1 and 2, in the order they are passed.
    const int found = equivalents::FillEquivalentsBySimilarity(
        *connection, tables, {source(1), source(6)}, {}, QString(), QStringLiteral("NOT FOUND"));
    EXPECT_EQ(found, 3);
    // 3 has A1 only as the ending of XA1, 5 is of the source's own country; 6 has no codes and
    // gets the not-found row of its group.
    EXPECT_EQ(foundRows(QStringLiteral("klic"), QStringLiteral("klic,zeme,key_int")),
              (std::vector<std::pair<qint64, int>>{{2, 1}, {4, 1}, {7, 1}, {0, 2}}));
    // The not-found row has key_int 0, so this query selects it alone.
    const auto notFound =
        connection->rows(QStringLiteral("SELECT pro_znacku,zeme,norma,znacka,ki_pz FROM ") +
                         tables.found() + QStringLiteral(" WHERE key_int=0"));
    ASSERT_EQ(notFound.size(), 1u);
    // The label of a group joins the source's designation and, in parentheses, its country with a
    // CR LF between them.
    EXPECT_EQ(notFound[0][0].toString(), QStringLiteral("XC48\r\n(FRA)"));
    EXPECT_EQ(notFound[0][1].toString(), QStringLiteral("---"));
    EXPECT_EQ(notFound[0][3].toString(), QStringLiteral("NOT FOUND"));
    // ki_pz keeps the key of the source that found nothing.
    EXPECT_EQ(notFound[0][4].toInt(), 6);
}

TEST_P(EquivalentsFillTest, SimilarityKeepsToTheChosenCountriesAndQuotesDesignations)
{
    tables.createSimilarityTable(*connection, QString());
    // The source with an apostrophe in its designation labels its group.
    EXPECT_EQ(equivalents::FillEquivalentsBySimilarity(*connection, tables, {source(7)},
                                                       {QStringLiteral("DEU")}, QString(),
                                                       QStringLiteral("NOT FOUND")),
              1);
    const auto rows =
        connection->rows(QStringLiteral("SELECT key_int,pro_znacku FROM ") + tables.found());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 2);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("C'45\r\n(ITA)"));
}

// Codes with dots, blanks, quotes or no letter at all: the index of the codes only narrows the
// search, whole codes decide, and a grade whose codes change is found by its new ones.
TEST_P(EquivalentsFillTest, SimilarityFindsWholeCodesOfEveryShapeAndFollowsChanges)
{
    // Trace of the first search. Source 20's codes 1.2 and A"b find 23 and 24. 22 (1.21) and 26 (1
    // 2) do not match, because only a whole code counts. Source 21's "-" finds 25. Sources 20 and
    // 21 are both CZE, so they never find each other.
    gradefixture::addGrades(*connection, kind,
                            {
                                gradeWith(20, "CZE", "S 20", {"1.2", "A\"b"}, 30),
                                gradeWith(21, "CZE", "S 21", {"-"}, 30),
                                gradeWith(22, "DEU", "D 22", {"1.21"}, 30),
                                gradeWith(23, "DEU", "D 23", {"1.2"}, 30),
                                gradeWith(24, "AUT", "A 24", {"Q", "A\"b"}, 30),
                                gradeWith(25, "FRA", "F 25", {"-"}, 30),
                                gradeWith(26, "ITA", "I 26", {"1 2"}, 30),
                            });
    // Each call creates the table again, so the second search replaces the rows of the first.
    const auto fill = [this] {
        tables.createSimilarityTable(*connection, QString());
        equivalents::FillEquivalentsBySimilarity(*connection, tables, {source(20), source(21)}, {},
                                                 QString(), QStringLiteral("NOT FOUND"));
        return foundRows(QStringLiteral("klic"), QStringLiteral("klic,zeme,key_int"));
    };
    EXPECT_EQ(fill(), (std::vector<std::pair<qint64, int>>{{24, 1}, {23, 1}, {25, 2}}));
    // Grade 22's codes become exactly 1.2, so the next search must find it. It lands between 24
    // (AUT) and 23 (DEU, a higher key).
    connection->execute(QStringLiteral("UPDATE vse SET wer = ? WHERE key_int = 22"),
                        {QStringLiteral("1.2") + Bel});
    EXPECT_EQ(fill(), (std::vector<std::pair<qint64, int>>{{24, 1}, {22, 1}, {23, 1}, {25, 2}}));
}

// A code matches whatever the case of its letters, Czech ones included, as text compares
// everywhere; the expected grades come from the comparison of the column itself.
TEST_P(EquivalentsFillTest, SimilarityCodesMatchWithoutRegardToCaseOnEveryBackend)
{
    // 34 carries Ab only as the ending of xAb, and 35 a longer code Abc, so neither is a
    // whole-code match. 31, 32 and 33 differ from the source's codes only in letter case.
    gradefixture::addGrades(*connection, kind,
                            {
                                gradeWith(30, "CZE", "S 30", {"Ab", "Čq"}, 30),
                                gradeWith(31, "DEU", "D 31", {"aB"}, 30),
                                gradeWith(32, "AUT", "A 32", {"Q", "AB"}, 30),
                                gradeWith(33, "FRA", "F 33", {"čQ"}, 30),
                                gradeWith(34, "ITA", "I 34", {"xAb"}, 30),
                                gradeWith(35, "USA", "U 35", {"Abc"}, 30),
                            });
    std::vector<std::pair<qint64, int>> expected;
    // Each code is searched both at the start of the column and after a closing character, each
    // time followed by its own closing character. The backend's own LIKE decides about case.
    for (const auto& r : connection->rows(
             QStringLiteral("SELECT key_int FROM vse WHERE zeme <> 'CZE' AND (wer LIKE ? OR wer "
                            "LIKE ? OR wer LIKE ? OR wer LIKE ?) ORDER BY zeme,key_int"),
             {QStringLiteral("Ab") + Bel + QLatin1Char('%'),
              QLatin1Char('%') + QString(Bel) + QStringLiteral("Ab") + Bel + QLatin1Char('%'),
              QStringLiteral("Čq") + Bel + QLatin1Char('%'),
              QLatin1Char('%') + QString(Bel) + QStringLiteral("Čq") + Bel + QLatin1Char('%')}))
        expected.emplace_back(r[0].toLongLong(), 1);
    // The assertion pins the backend's comparison to the three grades whose codes differ only in
    // case, in country order AUT, DEU, FRA, before the search is compared with it.
    ASSERT_EQ(expected, (std::vector<std::pair<qint64, int>>{{32, 1}, {31, 1}, {33, 1}}));

    tables.createSimilarityTable(*connection, QString());
    equivalents::FillEquivalentsBySimilarity(*connection, tables, {source(30)}, {}, QString(),
                                             QStringLiteral("NOT FOUND"));
    EXPECT_EQ(foundRows(QStringLiteral("klic"), QStringLiteral("klic,zeme,key_int")), expected);
}

TEST_P(EquivalentsFillTest, CompositionFindsAndRanksEachCandidate)
{
    EXPECT_EQ(fillByComposition(chromiumMolybdenum()), 3);
    // 11: Cr 0,80 misses grade 2 (0,81) and meets grade 3; 13: Mn 1,8 at most is on its
    // residual limit; 14: Cr 0,81 - 1,32 lies exactly on grade 2. Refused: 12 (a minimum of
    // Mn above the limit, no Mn entered), 15 (no chromium stated), 16 (another material), 17
    // (the source's country).
    EXPECT_EQ(foundRows(QStringLiteral("sp"), QStringLiteral("key_int")),
              (std::vector<std::pair<qint64, int>>{{11, 3}, {13, 1}, {14, 2}}));

    // With only France allowed, grade 14 (42CD4) is the one candidate left.
    EXPECT_EQ(fillByComposition(chromiumMolybdenum(), {QStringLiteral("FRA")}), 1);
}

TEST_P(EquivalentsFillTest, AMaximumAloneAcceptsACandidateThatStatesNoValue)
{
    CompositionEntry entry = chromiumMolybdenum();
    // A maximum with no minimum is entered, and it is the only limit on this element.
    entry.setLimit(entry.rowOf(QStringLiteral("S")), LimitColumn::Maximum, QStringLiteral("0,035"));
    EXPECT_EQ(fillByComposition(entry), 3);
    // No candidate states sulphur: grade 6 admits them (its lower bound is 0), no tighter one.
    for (const auto& [key, grade] : foundRows(QStringLiteral("sp"), QStringLiteral("key_int")))
        EXPECT_EQ(grade, 6) << key;
}

TEST_P(EquivalentsFillTest, ClassOfTheSourceRestrictsTheCandidates)
{
    // StupLeg of compositions 43 and 44 is set to 5 and that of 41 to 7. Searching with class 5
    // then leaves grades 13 and 14.
    connection->execute(
        QStringLiteral("UPDATE ocvse_ch SET StupLeg=5 WHERE cislo_int IN (43, 44)"));
    connection->execute(QStringLiteral("UPDATE ocvse_ch SET StupLeg=7 WHERE cislo_int=41"));
    EXPECT_EQ(fillByComposition(chromiumMolybdenum(), {}, 5), 2);
    // readComposition reports the class stored in ocvse_ch, so the update above is visible through
    // it.
    EXPECT_EQ(equivalents::readComposition(*connection, kind, 43).stupLeg, 5);
}

TEST_P(EquivalentsFillTest, AnEmptyEntryIsRefusedBeforeAnyStatement)
{
    const CompositionEntry empty(data::elementList(kind));
    const equivalents::CompositionRequest request{source(10), &empty, kind, 0, {}, {}};
    QStringList statements;
    // The observer records every SQL statement the connection runs. None may run before the throw.
    connection->setStatementObserver([&statements](const QString& sql) { statements << sql; });
    EXPECT_THROW(equivalents::FillEquivalentsByComposition(*connection, tables, request),
                 std::invalid_argument);
    EXPECT_TRUE(statements.isEmpty()) << statements.join(QLatin1Char('\n')).toStdString();
    // The observer is removed first, so the Catalog lookup below is not recorded.
    connection->setStatementObserver({});
    // The refused search must not leave its found table behind either.
    EXPECT_FALSE(db::Catalog(*connection).tableExists(tables.found()));
}

TEST_P(EquivalentsFillTest, TwoWindowsKeepTheirTablesAndIndexesApart)
{
    const equivalents::EquivalentTables second(QStringLiteral("3"), 2);
    // The first window finds 11, 13 and 14. The second, limited to USA, finds only 13.
    EXPECT_EQ(fillByComposition(chromiumMolybdenum()), 3);
    const CompositionEntry entry = chromiumMolybdenum();
    EXPECT_EQ(equivalents::FillEquivalentsByComposition(
                  *connection, second, {source(10), &entry, kind, 0, {QStringLiteral("USA")}, {}}),
              1);
    // Searching again in the first window replaces its table and its index.
    EXPECT_EQ(fillByComposition(chromiumMolybdenum(), {QStringLiteral("DEU")}), 1);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + second.found()).toInt(),
              1);
}

TEST_P(EquivalentsFillTest, TheExplanationAgreesWithTheRankingOnTheServer)
{
    const CompositionEntry entry = chromiumMolybdenum();
    fillByComposition(entry);
    // Each found row's grade in sp must equal the grade that explainEquivalent works out on the
    // client from the same entry and composition.
    for (const auto& [key, grade] : foundRows(QStringLiteral("sp"), QStringLiteral("key_int"))) {
        const int composition = source(key).cislo_int;
        const auto why = equivalents::explainEquivalent(
            entry, equivalents::readComposition(*connection, kind, composition));
        EXPECT_EQ(why.grade, grade) << key;
    }
    // Composition 41 belongs to grade 11, whose Cr minimum 0,80 lies below grade 2's 0,81.
    const auto why =
        equivalents::explainEquivalent(entry, equivalents::readComposition(*connection, kind, 41));
    EXPECT_EQ(equivalents::explanationText(why),
              QStringLiteral("Cr 0.80\u20131.10 is outside grade 2 (0.81\u20131.32) and inside "
                             "grade 3 (0.765\u20131.38); Mo 0.15\u20130.30 meets grade 1, so the "
                             "grade is 3"));
    // A window in Czech or German writes the comma its readers write, in every number.
    EXPECT_EQ(equivalents::explanationText(why, QLatin1Char(',')),
              QStringLiteral("Cr 0,80\u20131,10 is outside grade 2 (0,81\u20131,32) and inside "
                             "grade 3 (0,765\u20131,38); Mo 0,15\u20130,30 meets grade 1, so the "
                             "grade is 3"));
}

TEST_P(EquivalentsFillTest, TheSourceCompositionComesBackAsTyped)
{
    // entryOf turns composition 43 back into text cells with two decimals and a comma.
    const CompositionEntry entry =
        equivalents::entryOf(equivalents::readComposition(*connection, kind, 43), kind);
    EXPECT_EQ(entry.limit(entry.rowOf(QStringLiteral("Cr")), LimitColumn::Minimum),
              QStringLiteral("0,90"));
    // A bound stored as 0 comes back as an empty cell, not as "0,00".
    EXPECT_EQ(entry.limit(entry.rowOf(QStringLiteral("Mn")), LimitColumn::Minimum), QString());
    EXPECT_EQ(entry.limit(entry.rowOf(QStringLiteral("Mn")), LimitColumn::Maximum),
              QStringLiteral("1,80"));
}

TEST_P(EquivalentsFillTest, TheWindowSearchesItsMarkedSourcesOrItsCurrentOneAndLeavesNothing)
{
    QTemporaryDir temp;
    using Window = equivalents::EquivalentsWindow;
    // Each window is opened for every country of the grade table, so its rows list all the grades.
    const auto open = [&](Window::Kind kind) {
        auto window = std::make_unique<Window>(
            results::WindowContext{connection.get(), QStringLiteral("3"), QString(), temp.path(),
                                   10, equivalents::windowKindOf(kind)},
            kind, results::GradeTableCountries::all(this->kind));
        EXPECT_TRUE(window->openForCountries());
        return window;
    };
    // The current row is moved to the grade with this key.
    const auto goTo = [](Window& window, qint64 key) {
        window.setCurrentRow(results::rowOfKeyFrom(*window.rows(), key));
    };

    // Composition: only the first marked source in the order of country and key (CZE 10
    // before DEU 11) is searched.
    auto composition = open(Window::Kind::Composition);
    goTo(*composition, 11);
    composition->Oznac_Jeden();
    goTo(*composition, 10);
    composition->Oznac_Jeden();
    QList<qint64> asked;
    // The callback receives the source and its stored composition and returns the entry to search
    // with, here the source's own limits. `asked` records which sources were asked for.
    const auto outcome = composition->Ekviv({}, [&](const equivalents::SourceGrade& source,
                                                    const equivalents::StoredComposition& stored) {
        asked << source.key_int;
        return std::optional(equivalents::entryOf(stored, kind));
    });
    EXPECT_EQ(outcome, Window::Outcome::Found);
    EXPECT_EQ(asked, QList<qint64>{10});
    ASSERT_TRUE(composition->searchedSource());
    EXPECT_EQ(composition->searchedSource()->key_int, 10);
    // Grade 6 shows every candidate, grade 1 only 13.
    EXPECT_EQ(composition->shownGrade(), 6);
    EXPECT_EQ(composition->foundRows()->rowCount(), 3);
    ASSERT_TRUE(composition->showGrade(1));
    EXPECT_EQ(composition->foundRows()->rowCount(), 1);
    EXPECT_EQ(composition->foundRows()->value(0, QStringLiteral("key_int")).toInt(), 13);
    // The reason of its grade, for the detail display.
    const auto why = composition->explainFoundRow(0);
    ASSERT_TRUE(why);
    EXPECT_EQ(why->grade, 1);

    // Similarity with nothing marked: the current grade, marked for the search only.
    auto similarity = open(Window::Kind::Similarity);
    goTo(*similarity, 1);
    EXPECT_EQ(similarity->Ekviv({}), Window::Outcome::Found);
    // The mark placed for the search is removed again afterwards.
    EXPECT_EQ(similarity->markedCount(), 0);
    EXPECT_EQ(similarity->currentValue(QStringLiteral("key_int")).toLongLong(), 1);
    ASSERT_NE(similarity->foundRows(), nullptr);
    EXPECT_EQ(similarity->foundRows()->rowCount(), 3);
    // The first found row belongs to the source with key 1.
    EXPECT_EQ(similarity->firstFoundRowOf(1), 0);

    // The names are taken before the windows are destroyed, since they are needed afterwards.
    const QStringList names = {similarity->tables().sources(), similarity->tables().found(),
                               similarity->tables().print(), composition->tables().found()};
    // Destroying each window must drop its tables and clear its marks in oznacen.
    similarity.reset();
    composition.reset();
    for (const QString& name : names)
        EXPECT_FALSE(db::Catalog(*connection).tableExists(name)) << name.toStdString();
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn=1")).toInt(), 0);
}

// The report of equivalents by similarity: a group per source grade that has equivalents, the
// source first, its equivalents by country and key, then the separator row; a source without
// any is left out.
TEST_P(EquivalentsFillTest, TheReportOfEquivalentsKeepsEachGroupTogetherInItsOrder)
{
    QTemporaryDir temp;
    // A similarity window over all countries, with its temporary files under `temp`.
    equivalents::EquivalentsWindow window(
        results::WindowContext{connection.get(), QStringLiteral("3"), QString(), temp.path(), 10,
                               app::WindowKind::EquivalentsBySimilarity},
        equivalents::EquivalentsWindow::Kind::Similarity, results::GradeTableCountries::all(kind));
    ASSERT_TRUE(window.openForCountries());
    // Sources 6, 2 and 1 are marked in this order. Source 6 has no codes and finds nothing, so it
    // gets no group.
    for (const qint64 key : {6, 2, 1}) {
        window.setCurrentRow(results::rowOfKeyFrom(*window.rows(), key));
        window.Oznac_Jeden();
    }
    // The search must succeed before the report is handed over.
    ASSERT_EQ(window.Ekviv({}), equivalents::EquivalentsWindow::Outcome::Found);
    const results::PrintHandOver print = window.handOverToReport(false);

    // The report has two columns, country and designation, and the CSV header names the second one
    // "Grade".
    const report::ReportLayout layout{
        QStringLiteral("T"), {report::ReportColumn::Country, report::ReportColumn::Designation}};
    auto pending = report::buildExport(*connection, {print.table, print.order}, layout, QString(),
                                       {report::ReportFormat::Csv, temp.path()});
    const QString path = temp.filePath(QStringLiteral("groups.csv"));
    pending->saveAs(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Group of source 1: its equivalents 2, 4 and 7. Group of source 2: 1 (CZE) and 7 (ITA), since
    // 4 has no B2. Each group ends with an empty separator row, and the groups follow the sources
    // in country order, not in marking order.
    EXPECT_EQ(QString::fromUtf8(file.readAll()),
              QStringLiteral("Country,Grade\r\nCZE,12 050\r\nDEU,C45\r\nGBR,080M46\r\n"
                             "ITA,C'45\r\n,\r\nDEU,C45\r\nCZE,12 050\r\nITA,C'45\r\n,\r\n"));
}

} // namespace

// Every test of the fixture runs once per backend.
BREX_INSTANTIATE_BOTH_BACKENDS(EquivalentsFillTest);
