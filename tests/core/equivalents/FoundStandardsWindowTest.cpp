/*
 * Drives a FoundStandardsWindow against the five carbon-steel grades of CarbonSteelsTest. Each
 * test opens a window through window(), calls search with a carbon range made by carbon(), and
 * checks the keys shown, the history and marks, and the tables and files left on the server and on
 * disk. Texts sent by the window's databaseFailed signal are gathered in failures. Order matters:
 * search fills the window's table, then Oznac_Jeden and Predej build views on it, and a later
 * search or unload is checked to remove them again.
 */
#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/FoundStandardsWindow.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"
#include "support/WindowChecks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using equivalents::CompositionEntry;
using equivalents::FoundStandardsWindow;
using equivalents::LimitColumn;
using Side = results::CompositionDetail::Side;

namespace
{

class FoundStandardsWindowTest : public gradefixture::CarbonSteelsTest
{
protected:
    // Window number "3" goes into the table name (pracnalez3x…), and the working files go into the
    // temporary directory. The default pom "*" limits no country: the second test finds all five
    // grades with it, GBR included.
    std::unique_ptr<FoundStandardsWindow> window(const QString& pom = QStringLiteral("*"))
    {
        auto w = std::make_unique<FoundStandardsWindow>(
            results::WindowContext{connection.get(), QStringLiteral("3"), QString(), temp.path(),
                                   10, app::WindowKind::EquivalentsBySimilarity},
            *results::GradeTableCountries::fromChoice(data::DatabaseKind::Ferrous, pom));
        // Connected before the window is returned, so a server error in the very first search is
        // already recorded.
        QObject::connect(w.get(), &results::CommandSet::databaseFailed,
                         [this](const QString& text) { failures << text; });
        return w;
    }

    // Row 0 of the ferrous element list is carbon. The fixture's carbon ranges bear this out: 0,4
    // - 0,5 finds exactly the grades of composition 1. Limits are typed text with a decimal comma,
    // as the window receives them.
    static CompositionEntry carbon(const char* minimum, const char* maximum)
    {
        CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
        entry.setLimit(0, LimitColumn::Minimum, QString::fromUtf8(minimum));
        entry.setLimit(0, LimitColumn::Maximum, QString::fromUtf8(maximum));
        return entry;
    }

    QList<int> shownKeys(const FoundStandardsWindow& w) const { return testsupport::shownKeys(w); }

    // Lists the server objects whose names begin with the window's table name. After marking,
    // filtering and showing the marked rows, that is the table, two views and the marked copy.
    QStringList objectsOf(const FoundStandardsWindow& w)
    {
        return testsupport::objectsStartingWith(*connection, w.standards().table());
    }

    QTemporaryDir temp;
    QStringList failures;
};

// Only DEU and CZE are chosen. Of the three grades with C 0,42 - 0,50 (keys 1, 2 and 4), GBR's key
// 4 drops out, and 0,4 - 0,5 excludes composition 2 (C 0,24 - 0,31), so keys 1 and 2 remain.
TEST_P(FoundStandardsWindowTest, ShowsTheGradesOfTheChosenCountriesWithTheirComposition)
{
    auto w = window(QStringLiteral("(zeme='DEU' OR zeme='CZE')"));
    EXPECT_EQ(w->kind(), app::WindowKind::FoundStandards);
    // CZE comes before DEU although the condition named DEU first, and each code is followed by "
    // OR ".
    EXPECT_EQ(w->countryText(), QStringLiteral("Zem : 'CZE' OR 'DEU' OR "));
    EXPECT_EQ(w->standards().table(), QStringLiteral("pracnalez3x%1").arg(w->CisSoub()));
    ASSERT_EQ(w->search(carbon("0,4", "0,5")), 2);
    EXPECT_EQ(shownKeys(*w), (QList<int>{1, 2}));
    EXPECT_EQ(w->Tag(), w->standards().baseStatement());
    // The composition layout is the mode of a new window.
    EXPECT_EQ(w->displayMode(), results::DisplayMode::CompositionOfCurrent);
    w->setCurrentRow(1);
    // Both shown grades have composition 1, whose carbon 0.42 - 0.5 appears with a decimal comma
    // and two decimals.
    EXPECT_EQ(w->composition().value(0, Side::Left), QStringLiteral("0,42 - 0,50%"));
    // Switching the composition on again keeps the mode rather than toggling it away.
    w->ChSloz(true);
    EXPECT_EQ(w->displayMode(), results::DisplayMode::CompositionOfCurrent);
    // No find in this window, and the base table is reached by the menu only.
    EXPECT_FALSE(w->toolbar().visible(QStringLiteral("tlbVyhl")));
    EXPECT_FALSE(w->toolbar().visible(QStringLiteral("tlbZaklTab")));
    EXPECT_TRUE(w->toolbar().visible(QStringLiteral("tlbOprava")));
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

TEST_P(FoundStandardsWindowTest, CorrectionStartsAnewAndAnEmptyOneEmptiesTheTable)
{
    auto w = window();
    // 0,2 - 0,5 covers both compositions, so all five grades are found.
    ASSERT_EQ(w->search(carbon("0,2", "0,5")), 5);
    w->Oznac_Jeden();
    ASSERT_TRUE(w->Predej(QStringLiteral("zeme = 'DEU'")));
    ASSERT_EQ(w->history().CurrentView(), 1);

    // The correction starts from what was entered.
    CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    ASSERT_TRUE(w->loadEntry(entry));
    EXPECT_EQ(entry.row(0).minimum, QStringLiteral("0,2"));
    entry.setLimit(0, LimitColumn::Maximum, QStringLiteral("0,35"));
    // 0,2 - 0,35 keeps only composition 2 (C 0,24 - 0,31), that is keys 5 and 3. The new search
    // drops the view from Predej and the mark from Oznac_Jeden.
    ASSERT_EQ(w->search(entry), 2);
    EXPECT_EQ(shownKeys(*w), (QList<int>{5, 3}));
    EXPECT_EQ(w->history().CurrentView(), 0);
    EXPECT_EQ(w->history().LastView(), 0);
    EXPECT_EQ(w->markedCount(), 0);

    // The same entry again gives the same table.
    ASSERT_EQ(w->search(entry), 2);
    EXPECT_EQ(shownKeys(*w), (QList<int>{5, 3}));

    // Nothing found: the table is emptied; the window keeps its rows until it is shown again.
    ASSERT_EQ(w->search(carbon("0,6", "")), 0);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM ") + w->standards().table())
                  .toInt(),
              0);
    // The table on the server is already empty, but the rows shown stay until showTable reloads
    // them.
    EXPECT_EQ(w->rowCount(), 2);
    QList<int> notices;
    QObject::connect(w.get(), &results::CommandSet::notice, [&](int text) { notices << text; });
    w->showTable();
    EXPECT_EQ(w->rowCount(), 0);
    // The user was told why it is empty (text 508); the empty table says nothing more.
    EXPECT_EQ(notices, QList<int>());
    EXPECT_TRUE(failures.isEmpty()) << failures.join('\n').toStdString();
}

// A failing server is reported once and is no "nothing found".
TEST_P(FoundStandardsWindowTest, AFailureOfTheServerIsNoEmptyResult)
{
    auto w = window();
    ASSERT_EQ(w->search(carbon("0,2", "0,5")), 5);
    QList<int> notices;
    QObject::connect(w.get(), &results::CommandSet::notice, [&](int text) { notices << text; });
    // The composition table written by addCompositions disappears, so the next search fails on the
    // server. It must return SearchFailed, never 0 found, and send exactly one databaseFailed.
    connection->execute(QStringLiteral("ALTER TABLE ocvse_ch RENAME TO ocvse_gone"));
    EXPECT_EQ(w->search(carbon("0,4", "0,5")), FoundStandardsWindow::SearchFailed);
    EXPECT_EQ(failures.size(), 1);
    EXPECT_EQ(notices, QList<int>());
}

TEST_P(FoundStandardsWindowTest, ClosingLeavesNoTableViewMarksFileNorEntryFile)
{
    auto w = window();
    ASSERT_EQ(w->search(carbon("0,2", "0,5")), 5);
    w->Oznac_Jeden();
    // Each Predej stacks one more view on the table; two calls give two views.
    ASSERT_TRUE(w->Predej(QStringLiteral("zeme <> 'GBR'")));
    ASSERT_TRUE(w->Predej(QStringLiteral("zeme <> 'DEU'")));
    // Showing the marked rows creates the marked copy and writes the marks file ozn<number>.bin.
    w->ToggleShowMarked(true);
    ASSERT_TRUE(w->showingMarked());
    const QString marks = QDir(temp.path()).filePath(QStringLiteral("ozn%1.bin").arg(w->CisSoub()));
    const QString entryFile = w->standards().entryFilePath();
    EXPECT_TRUE(QFile::exists(marks));
    EXPECT_TRUE(QFile::exists(entryFile));
    EXPECT_EQ(objectsOf(*w).size(), 4); // the table, two views and the marked copy
    // Unloading drops every object named after the table and deletes both files.
    w->unload();
    EXPECT_EQ(objectsOf(*w), QStringList());
    EXPECT_FALSE(QFile::exists(marks));
    EXPECT_FALSE(QFile::exists(entryFile));
}

BREX_INSTANTIATE_BOTH_BACKENDS(FoundStandardsWindowTest);

} // namespace
