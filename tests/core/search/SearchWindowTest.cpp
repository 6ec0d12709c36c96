/*
 * Tests a search window against a small grade database that is built again for each backend. SetUp
 * adds five grades across three countries, two composition sets and one mechanical-data row.
 * window() builds a SearchWindow and records its notice and database-failure signals into the
 * fixture's lists. Each test runs a search and then checks the result count, the caption, the
 * toolbar states, the shown keys, and the working tables and files the window leaves behind.
 * objectsOf finds the window's tables and views by the "3" prefix and a CisSoub suffix, so tests
 * can see them created by searching and dropped by editing or unloading.
 */
#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "search/SearchWindow.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"
#include "support/WindowChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using gradefixture::grade;
using search::SearchMode;
using search::SearchWindow;
using Side = results::CompositionDetail::Side;

namespace
{

// A search window over a few grades, two of them Czech with and without mechanical data.
class SearchWindowTest : public testsupport::BothBackends
{
protected:
    // Returns early when the base fixture has no connection, so that backend gets no data. The
    // language is set to Czech before any window exists, because the captions the tests expect are
    // Czech.
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        app::setCurrentLanguage(app::lang::Czech);
        const auto kind = data::DatabaseKind::Ferrous;
        gradefixture::createGradeDatabase(*connection, kind);
        // Grades 1 and 2 are the two Czech ones, and only grade 1 gets a practm row below. The
        // mechanical-properties test depends on telling these two apart.
        gradefixture::addGrades(*connection, kind,
                                {
                                    grade(1, "CZE", "ČSN", "41 1373", "11 373", 1),
                                    grade(2, "CZE", "ČSN", "41 1375", "11 375", 0),
                                    grade(3, "DEU", "DIN", "17100", "St 37-2", 1),
                                    grade(4, "DEU", "DIN", "17440", "X5CrNi18-10", 2),
                                    grade(5, "AUT", "ÖNORM", "M 3116", "St 37", 1),
                                });
        // Composition sets are added under keys 1 and 2 only. The composition-pane test reads
        // their ranges back, for example Mn 0.3 to 0.6 shown as 0,30 - 0,60%.
        gradefixture::addCompositions(
            *connection, kind,
            {{1, {{"C", 0, 0.17}, {"Mn", 0.3, 0.6}}}, {2, {{"C", 0, 0.07}, {"Cr", 17, 19.5}}}});
        // This single practm row is why tlbMV is expected to be on only for the CZE grade with key
        // 1.
        connection->execute(QStringLiteral("INSERT INTO practm (zeme, key_int) VALUES ('CZE', 1)"));
    }

    // Builds a window with table prefix "3" and its working files under temp. pom is the country
    // condition given to GradeTableCountries::fromChoice, and "*" is the default most tests use.
    // The fromChoice result is dereferenced directly.
    std::unique_ptr<SearchWindow> window(SearchMode mode, const QString& pom = QStringLiteral("*"))
    {
        auto w = std::make_unique<SearchWindow>(
            results::WindowContext{connection.get(), QStringLiteral("3"), QString(), temp.path(),
                                   10, app::WindowKind::EquivalentsBySimilarity},
            mode, *results::GradeTableCountries::fromChoice(data::DatabaseKind::Ferrous, pom));
        // Notice text ids and database failure messages are collected so that tests can assert a
        // run raised no database failure.
        QObject::connect(w.get(), &results::CommandSet::notice,
                         [this](int text) { notices << text; });
        QObject::connect(w.get(), &results::CommandSet::databaseFailed,
                         [this](const QString& text) { failures << text; });
        return w;
    }

    QList<int> shownKeys(const SearchWindow& w) const { return testsupport::shownKeys(w); }

    // Collects tables and views of prefix "3" whose names contain "3x" followed by CisSoub, for
    // example pracovni3x7 when CisSoub is 7. An empty list means the window holds no working
    // object.
    QStringList objectsOf(const SearchWindow& w)
    {
        const db::Catalog catalog(*connection);
        const QString suffix = QStringLiteral("3x%1").arg(w.CisSoub());
        QStringList names;
        for (const auto kind : {db::ObjectKind::Table, db::ObjectKind::View})
            for (const QString& name : catalog.listObjects(kind))
                if (data::isWorkingObjectOf(name, QStringLiteral("3")) && name.contains(suffix))
                    names << name;
        return names;
    }

    // Directory for the window's working files, such as the ozn<CisSoub>.bin marks file.
    QTemporaryDir temp;
    QList<int> notices;
    QStringList failures;
};

TEST_P(SearchWindowTest, DesignationSearchShowsTheGradesOfTheChosenCountries)
{
    // The condition limits results to DEU and AUT, so "st 37*" matches only St 37 and St 37-2.
    // Ordering by zeme then key_int puts AUT's 5 before DEU's 3.
    auto w = window(SearchMode::Designation, QStringLiteral("(zeme='DEU' OR zeme='AUT')"));
    EXPECT_EQ(w->kind(), app::WindowKind::SearchByDesignation);
    EXPECT_EQ(w->caption(), QStringLiteral("Hledat dle značky"));
    // The country text lists AUT before DEU, even though the condition names DEU first.
    EXPECT_EQ(w->countryText(), QStringLiteral("Zem : 'AUT' OR 'DEU' OR "));
    EXPECT_FALSE(w->hasResult());
    // The input state offers no command of a result.
    for (const QString& key : results::ToolbarState::keys())
        EXPECT_FALSE(w->toolbar().enabled(key)) << key.toStdString();
    // search returns the number of grades found, and a non-empty result turns on the listed
    // commands.
    EXPECT_EQ(w->search({QStringLiteral("st 37*"), {}, {}}), 2);
    for (const char* key : {"tlbZob", "tlbFil", "tlbVyhl", "tlbSetr", "tlbOzVse", "tlbDotaz"})
        EXPECT_TRUE(w->toolbar().enabled(QLatin1String(key))) << key;
    EXPECT_FALSE(w->toolbar().enabled(QStringLiteral("tlbZakl"))); // the mode in force
    EXPECT_FALSE(w->toolbar().enabled(QStringLiteral("tlbChSloz")));
    EXPECT_TRUE(w->toolbar().enabled(QStringLiteral("tlbNorm")));
    EXPECT_TRUE(w->hasResult());
    EXPECT_EQ(shownKeys(*w), (QList<int>{5, 3}));
    EXPECT_EQ(w->caption(), QStringLiteral("Hledat dle značky (Značka = st 37*)"));
    // Tag holds the query over the window's working table, and its ORDER BY explains the key order
    // checked above.
    EXPECT_EQ(w->Tag(),
              QStringLiteral("SELECT * FROM pracovni3x%1 ORDER BY zeme,key_int").arg(w->CisSoub()));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_P(SearchWindowTest, NothingFoundKeepsTheInputStateAndLeavesNoTable)
{
    auto w = window(SearchMode::Standard);
    // GOST matches no grade, so the window sets not-found text 514 and keeps no rows and no
    // working table.
    EXPECT_EQ(w->search({QString(), QStringLiteral("GOST"), QString()}), 0);
    EXPECT_EQ(w->notFoundText(), 514);
    EXPECT_FALSE(w->hasResult());
    EXPECT_EQ(w->rows(), nullptr);
    EXPECT_EQ(objectsOf(*w), QStringList());
    // Blank criteria do not search at all.
    EXPECT_EQ(w->search({QString(), QStringLiteral("  "), QString()}), 0);
    // A number alone is enough to search, and the caption names only the criterion that was given.
    EXPECT_EQ(w->search({QString(), QString(), QStringLiteral("41 1373")}), 1);
    EXPECT_EQ(w->caption(), QStringLiteral("Hledat dle normy (Číslo = 41 1373)"));
}

// A whole standard typed into the kind field finds what kind and number typed apart find, and
// the caption names them apart; a number in its own field is not overridden.
TEST_P(SearchWindowTest, AWholeStandardTypedAsItsKindIsSplit)
{
    // These zeme rows supply the known standard kinds the split relies on; StandardSplitTest shows
    // that with no kinds nothing is split.
    connection->execute(QStringLiteral("INSERT INTO zeme (zeme, druh) VALUES ('CZE', 'ČSN'), "
                                       "('DEU', 'DIN'), ('AUT', 'ÖNORM')"));
    // The lowercase "čsn" case shows that kind matching ignores case while the caption keeps the
    // typed text. The last case keeps DIN 17440 and 17100 apart, so nothing is found.
    const struct {
        const char* kind;
        const char* number;
        QList<int> keys;
        const char* caption;
    } cases[] = {
        {"DIN 17440", "", {4}, "Hledat dle normy (Stupeň = DIN, Číslo = 17440)"},
        {"ÖNORM M 3116", "", {5}, "Hledat dle normy (Stupeň = ÖNORM, Číslo = M 3116)"},
        {"čsn 41 1373", "", {1}, "Hledat dle normy (Stupeň = čsn, Číslo = 41 1373)"},
        {"DIN 17440", "17100", {}, ""},
    };
    for (const auto& c : cases) {
        auto w = window(SearchMode::Standard);
        const int found =
            w->search({QString(), QString::fromUtf8(c.kind), QString::fromUtf8(c.number)});
        EXPECT_EQ(found, c.keys.size()) << c.kind << "/" << c.number;
        // When nothing is found, no result is shown, so the key and caption checks are skipped.
        if (found == 0)
            continue;
        EXPECT_EQ(shownKeys(*w), c.keys) << c.kind;
        EXPECT_EQ(w->caption(), QString::fromUtf8(c.caption));
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// A new search rebuilds the base table in ascending order: the sort offers descending again.
TEST_P(SearchWindowTest, ANewSearchOffersDescendingSortAgain)
{
    auto w = window(SearchMode::Standard);
    ASSERT_EQ(w->search({QString(), QStringLiteral("DIN"), QString()}), 2);
    // After SetrX sorts descending, the offered direction becomes 515.
    w->SetrX();
    EXPECT_EQ(w->sortDirection().offered(), app::TextId{515});
    // criterionEdited drops the current result and returns true. The next search rebuilds the
    // table ascending, so 215 is offered again and the following SetrX turns 3,4 into 4,3.
    ASSERT_TRUE(w->criterionEdited());
    ASSERT_EQ(w->search({QString(), QStringLiteral("DIN"), QString()}), 2);
    EXPECT_EQ(w->sortDirection().offered(), app::TextId{215});
    EXPECT_EQ(shownKeys(*w), (QList<int>{3, 4}));
    w->SetrX();
    EXPECT_EQ(shownKeys(*w), (QList<int>{4, 3}));
}

TEST_P(SearchWindowTest, CompositionPaneFollowsTheCurrentGrade)
{
    auto w = window(SearchMode::Standard);
    ASSERT_EQ(w->search({QString(), QStringLiteral("DIN"), QString()}), 2);
    // The pane is closed at first; both composition commands open the one pane.
    EXPECT_EQ(w->displayMode(), results::DisplayMode::Basic);
    EXPECT_FALSE(w->toolbar().enabled(QStringLiteral("tlbChSloz")));
    int changes = 0;
    QObject::connect(w.get(), &SearchWindow::compositionChanged, [&] { ++changes; });
    // ChSloz(true) opens the composition pane and emits compositionChanged at least once.
    w->ChSloz(true);
    EXPECT_EQ(w->displayMode(), results::DisplayMode::CompositionOfCurrent);
    EXPECT_FALSE(w->toolbar().enabled(QStringLiteral("tlbChSloz")));
    EXPECT_TRUE(w->toolbar().enabled(QStringLiteral("tlbZakl")));
    EXPECT_GT(changes, 0);
    ASSERT_EQ(shownKeys(*w), (QList<int>{3, 4}));
    // Row 0 is grade 3, whose values match the set added under key 1: C up to 0.17 shows as 0,17%,
    // and Mn 0.3 to 0.6 shows as 0,30 - 0,60%.
    EXPECT_EQ(w->composition().value(0, Side::Left), QStringLiteral("0,17%"));
    EXPECT_EQ(w->composition().value(2, Side::Left), QStringLiteral("0,30 - 0,60%"));
    // Grade 4 shows the set added under key 2: Cr 17 to 19.5 at index 5, and no Mn, so index 2 is
    // empty.
    w->setCurrentRow(1);
    EXPECT_EQ(w->composition().value(5, Side::Left), QStringLiteral("17,00 - 19,50%"));
    EXPECT_EQ(w->composition().value(2, Side::Left), QString());
    // Browse closes the pane and returns the window to the basic display.
    w->Browse();
    EXPECT_EQ(w->displayMode(), results::DisplayMode::Basic);
}

TEST_P(SearchWindowTest, EditingACriterionClearsTheMarksAndANewSearchStartsAfresh)
{
    auto w = window(SearchMode::Designation);
    ASSERT_EQ(w->search({QStringLiteral("*37*"), {}, {}}), 4); // 11373, 11375, St 37-2, St 37
    w->setCurrentRow(0);
    // Two calls starting from row 0 give two marks, so each call marks a row and moves on.
    w->Oznac_Jeden();
    w->Oznac_Jeden();
    EXPECT_EQ(w->markedCount(), 2);
    // Predej with a condition opens a derived view, which becomes view 1 in the history.
    ASSERT_TRUE(w->Predej(QStringLiteral("zeme <> 'AUT'")));
    EXPECT_EQ(w->history().CurrentView(), 1);

    EXPECT_TRUE(w->criterionEdited());
    EXPECT_FALSE(w->hasResult());
    EXPECT_FALSE(w->toolbar().enabled(QStringLiteral("tlbFil")));
    EXPECT_EQ(w->markedCount(), 0);
    EXPECT_EQ(w->caption(), QStringLiteral("Hledat dle značky"));
    // Clearing also removes this window's rows from the shared oznacen table, which are selected
    // by frm = CisSoub.
    EXPECT_EQ(connection
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn=1 AND frm=?"),
                           {w->CisSoub()})
                  .toInt(),
              0);
    // A second call finds nothing left to clear and returns false.
    EXPECT_FALSE(w->criterionEdited());

    // The same table name again, with a history of its own; the old view is gone.
    ASSERT_EQ(w->search({QStringLiteral("11*"), {}, {}}), 2);
    // The history restarts at view 0, and the earlier Predej view is not carried over.
    EXPECT_EQ(w->history().CurrentView(), 0);
    EXPECT_EQ(w->markedCount(), 0);
    EXPECT_EQ(shownKeys(*w), (QList<int>{1, 2}));
    ASSERT_TRUE(w->Predej(QStringLiteral("key_int = 2")));
    EXPECT_EQ(shownKeys(*w), QList<int>{2});
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_P(SearchWindowTest, MechanicalPropertiesOnlyForCzechGradesWithData)
{
    auto w = window(SearchMode::Designation);
    // tlbMV needs a registered opener for the MechanicalProperties hand-over; an opener that does
    // nothing is enough.
    w->setHandOverOpener(results::HandOverTarget::MechanicalProperties,
                         [](const results::HandOver&) {});
    ASSERT_EQ(w->search({QStringLiteral("*"), {}, {}}), 5);
    // With no country limit all five grades appear, ordered AUT, then CZE, then DEU.
    ASSERT_EQ(shownKeys(*w), (QList<int>{5, 1, 2, 3, 4}));
    const auto mechanical = [&](int row) {
        w->setCurrentRow(row);
        return w->toolbar().enabled(QStringLiteral("tlbMV"));
    };
    EXPECT_FALSE(mechanical(0)); // AUT
    EXPECT_TRUE(mechanical(1));  // CZE with data
    EXPECT_FALSE(mechanical(2)); // CZE without
    EXPECT_FALSE(mechanical(3)); // DEU
    // Without the window that shows them, never.
    w->setHandOverOpener(results::HandOverTarget::MechanicalProperties, {});
    EXPECT_FALSE(mechanical(1));
}

TEST_P(SearchWindowTest, ClosingLeavesNoWorkingObjectNorMarksFile)
{
    auto w = window(SearchMode::Designation);
    ASSERT_EQ(w->search({QStringLiteral("*"), {}, {}}), 5);
    w->Oznac_Jeden();
    ASSERT_TRUE(w->Predej(QStringLiteral("zeme = 'CZE'")));
    w->ToggleShowMarked(true);
    // After marking, opening a derived view and showing marked rows, the marks file is named after
    // CisSoub inside temp.
    const QString marks = QDir(temp.path()).filePath(QStringLiteral("ozn%1.bin").arg(w->CisSoub()));
    EXPECT_TRUE(QFile::exists(marks));
    EXPECT_FALSE(objectsOf(*w).isEmpty());
    // unload drops every working table and view of the window, deletes the marks file and clears
    // the window's oznacen rows.
    w->unload();
    EXPECT_EQ(objectsOf(*w), QStringList());
    EXPECT_FALSE(QFile::exists(marks));
    EXPECT_EQ(connection
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE ozn=1 AND frm=?"),
                           {w->CisSoub()})
                  .toInt(),
              0);
}

// Runs each test once per backend.
BREX_INSTANTIATE_BOTH_BACKENDS(SearchWindowTest);

} // namespace
