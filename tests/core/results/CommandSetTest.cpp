/*
 * Exercises CommandSet on both database backends: each Predej filter writes a view into a numbered
 * history slot, Prvni and Druha step back and forth through the slots, and ZaklTab returns to the
 * base table. SetrX and SortBy reorder the rows. Marks are stored in the oznacen table and survive
 * moves through the history; find mode walks the matches, handOver lends marks to an opener, and
 * unload removes the window's objects. The fixture builds and fills the base table, opens the
 * window ordered by country and key, and collects the notices and database failures the window
 * signals. Each test then checks the window through history(), toolbar(), rowCount() and the keys
 * shown.
 */
#include "results/CommandSet.h"
#include "data/GradeQueries.h"
#include "data/SystemSchema.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

using results::CommandSet;

// A window over a working table of 30 grades: CZE, AUT and DEU in turn by key, so that rows
// ordered by country are not ordered by key.
class CommandSetTest : public testsupport::BothBackends
{
protected:
    // Every test starts on slot 0 of a window showing all 30 rows, with no marks and no filter.
    void SetUp() override
    {
        BothBackends::SetUp();
        // Without a connection from BothBackends, nothing below is built and window stays null.
        if (!connection)
            return;
        // markRows and the marking tests read oznacen, so the marks table must exist before the
        // window is used.
        data::schema::ensureMarksTable(*connection);
        // Workstation "3" is the userid that markRows and the handOver query filter on.
        window = std::make_unique<CommandSet>(
            results::WindowContext{connection.get(), QStringLiteral("3"), QString(), folder.path(),
                                   10, app::WindowKind::SearchByDesignation});
        // The base name includes the window's CisSoub, so two windows, as in the sorting test, get
        // tables of their own.
        base =
            data::workingName(QStringLiteral("pracovni"), QStringLiteral("3"), window->CisSoub());
        // znac holds the designation without blanks, the form that designation searches such as
        // "X2*" are run against.
        connection->execute(
            QStringLiteral("CREATE TABLE %1 (zeme varchar(3), norma_hl varchar(100), "
                           "znacka varchar(30), znac varchar(30), key_int integer)")
                .arg(base));
        // key % 3 picks the country: key 1 goes to AUT, 2 to DEU and 3 to CZE, so ordering by zeme
        // gives AUT keys 1, 4 … 28, then CZE keys 3 … 30, then DEU keys 2 … 29.
        const char* countries[] = {"CZE", "AUT", "DEU"};
        for (int key = 1; key <= 30; ++key) {
            // Key 7 carries an apostrophe so that conditions and stored query info must quote it.
            const QString designation =
                key == 7 ? QStringLiteral("D'ARC 7") : QStringLiteral("X %1").arg(key);
            const QString searchForm = QString(designation).remove(QLatin1Char(' '));
            // Odd keys get standard 17440 and even keys 1651, fifteen of each, which is where the
            // counts of 15 in the find and standard tests come from.
            connection->execute(
                QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?, ?)").arg(base),
                {QString::fromLatin1(countries[key % 3]),
                 data::standardSearchForm(QStringLiteral("DIN"), key % 2 ? QStringLiteral("17440")
                                                                         : QStringLiteral("1651")),
                 designation, searchForm, key});
        }
        // Notices arrive as text ids (a filter with no result gives 501); any database failure is
        // collected so that a test can expect none.
        QObject::connect(window.get(), &CommandSet::notice, [this](int text) { notices << text; });
        QObject::connect(window.get(), &CommandSet::databaseFailed,
                         [this](const QString& text) { failures << text; });
        // An assertion failure here aborts SetUp, so a window that cannot open never reaches a
        // test body.
        ASSERT_TRUE(
            window->open(QStringLiteral("SELECT * FROM %1 ORDER BY zeme,key_int").arg(base)));
    }
    void TearDown() override
    {
        // The window was given connection.get(), so it is released before the backend's own
        // teardown runs.
        window.reset();
        BothBackends::TearDown();
    }

    // Keys of the rows shown, in grid order.
    QList<int> shownKeys() const
    {
        QList<int> keys;
        // Keys are read row by row from rows(), so they come in grid order and follow any sort.
        for (int row = 0; row < window->rowCount(); ++row)
            keys << window->rows()->value(row, QStringLiteral("key_int")).toInt();
        return keys;
    }
    int currentKey() const { return window->currentValue(QStringLiteral("key_int")).toInt(); }
    // A key that is not shown gives index -1, which is passed on as the row as it stands.
    void goToKey(int key) { window->setCurrentRow(static_cast<int>(shownKeys().indexOf(key))); }
    // Each filter drops one more key: the views shrink step by step and never come out empty.
    void filterOut(int key)
    {
        // Every call adds one filter, so n calls from slot 0 fill slots 1 to n.
        ASSERT_TRUE(window->Predej(QStringLiteral("key_int <> %1").arg(key))) << key;
    }
    QStringList workingObjects()
    {
        const db::Catalog catalog(*connection);
        // filter() keeps the tables whose names contain base in any case, so the base table and
        // any table derived from it are listed together with every view.
        return catalog.listObjects(db::ObjectKind::View) +
               catalog.listObjects(db::ObjectKind::Table).filter(base, Qt::CaseInsensitive);
    }
    int markRows(int ozn)
    {
        // Counts the rows of this workstation, this window and the base table that carry the given
        // ozn value.
        return connection
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE userid='3' AND frm=? "
                                    "AND nazevtab=? AND ozn=?"),
                     {window->CisSoub(), base, ozn})
            .toInt();
    }
    QString view(int slot) const { return data::historyViewName(base, slot); }

    QTemporaryDir folder;
    std::unique_ptr<CommandSet> window;
    QString base;
    QList<int> notices;
    QStringList failures;
};

// Five filters fill slots 1 to 5, and two steps back reach slot 3, which shows keys 4 … 30.
TEST_P(CommandSetTest, HistoryIsOrderedBySlotNotByDerivation)
{
    for (int key = 1; key <= 5; ++key)
        filterOut(key);
    EXPECT_EQ(window->history().LastView(), 5);
    window->Prvni();
    window->Prvni();
    ASSERT_EQ(window->history().CurrentView(), 3);

    filterOut(30); // from slot 3, which still holds keys 4 and 5
    EXPECT_EQ(window->history().CurrentView(), 6);
    EXPECT_EQ(window->history().LastView(), 6);
    EXPECT_EQ(window->tableShown(), view(6));
    EXPECT_TRUE(shownKeys().contains(4));
    EXPECT_TRUE(shownKeys().contains(5));
    EXPECT_FALSE(shownKeys().contains(30));
    // Slot 6 is the last one, so there is nothing to step forward to.
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbD")));

    // Stepping back goes by slot number, 5, 4, 3, even though slot 6 was made from slot 3.
    for (int expected : {5, 4, 3}) {
        window->Prvni();
        EXPECT_EQ(window->history().CurrentView(), expected);
        EXPECT_EQ(window->tableShown(), view(expected));
    }
    window->Druha();
    EXPECT_EQ(window->history().CurrentView(), 4);
    EXPECT_TRUE(window->toolbar().enabled(QStringLiteral("tlbD")));

    // A filter on the base table starts a new history: every old view goes.
    window->ZaklTab();
    // At slot 0 there is no earlier view, so the back button is off.
    EXPECT_EQ(window->history().CurrentView(), 0);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbP")));
    filterOut(9);
    EXPECT_EQ(window->history().CurrentView(), 1);
    EXPECT_EQ(window->history().LastView(), 1);
    // Only the new slot 1 view and the base table remain; 29 rows are the 30 without key 9.
    EXPECT_EQ(workingObjects(), QStringList({view(1), base}));
    EXPECT_EQ(window->rowCount(), 29);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_P(CommandSetTest, FilterWithFullHistoryReplacesTheLastSlot)
{
    // Ten filters fill every slot; six steps back from 10 reach slot 4.
    for (int key = 1; key <= 10; ++key)
        filterOut(key);
    ASSERT_EQ(window->history().LastView(), 10);
    for (int i = 0; i < 6; ++i)
        window->Prvni();
    ASSERT_EQ(window->history().CurrentView(), 4); // keys 5 … 30 shown

    // With the history full, the new view replaces slot 10 instead of being added.
    filterOut(29);
    EXPECT_EQ(window->history().CurrentView(), 10);
    EXPECT_EQ(window->history().LastView(), 10);
    EXPECT_EQ(window->rowCount(), 25); // 5 … 30 without 29
    EXPECT_TRUE(shownKeys().contains(5));
    // Slot 9 is still the one the tenth filter came after.
    window->Prvni();
    // Slot 9 was made after filtering keys 1 … 9, so it holds the 21 keys 10 … 30.
    EXPECT_EQ(window->rowCount(), 21);
}

TEST_P(CommandSetTest, FilterOnTheFullLastSlotKeepsAValidTableAndHistory)
{
    // Slot 10 holds keys 11 … 30, and it is the current slot when the filter is applied.
    for (int key = 1; key <= 10; ++key)
        filterOut(key);
    ASSERT_EQ(window->history().CurrentView(), 10);
    const QString findLike = data::designationCondition(QStringLiteral("X2*"));

    // Among keys 11 … 30 only the designations "X 20" … "X 29" start with X2 once blanks are
    // removed, which gives 10 rows.
    ASSERT_TRUE(window->Predej(findLike));
    // The tenth slot shows the old tenth slot filtered again: keys 11 … 30 starting with X2.
    EXPECT_EQ(window->history().CurrentView(), 10);
    EXPECT_EQ(window->history().LastView(), 10);
    QList<int> keys = shownKeys();
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (QList<int>{20, 21, 22, 23, 24, 25, 26, 27, 28, 29}));
    EXPECT_EQ(window->history().ViewInfo(10).designation, QStringLiteral("'X2*'"));
    window->Prvni();
    EXPECT_EQ(window->history().CurrentView(), 9);
    EXPECT_EQ(window->rowCount(), 21);
    window->Druha();
    EXPECT_EQ(window->rowCount(), 10);
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
}

TEST_P(CommandSetTest, FilterThatFindsNothingChangesNothing)
{
    // One filter fills slot 1; stepping back to slot 0 makes the failing filter start from there.
    filterOut(1);
    window->Prvni();
    goToKey(12);
    const QString tag = window->Tag();
    const QStringList objects = workingObjects();

    // A filter that finds nothing returns false and emits notice 501. The shown SQL, the history,
    // the current row, the toolbar and the database objects all stay as they were.
    EXPECT_FALSE(window->Predej(QStringLiteral("key_int > 1000")));
    EXPECT_EQ(notices, QList<int>{501});
    EXPECT_EQ(window->Tag(), tag);
    EXPECT_EQ(window->history().CurrentView(), 0);
    EXPECT_EQ(window->history().LastView(), 1);
    EXPECT_EQ(window->rowCount(), 30);
    EXPECT_EQ(currentKey(), 12);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbP")));
    EXPECT_TRUE(window->toolbar().enabled(QStringLiteral("tlbD")));
    EXPECT_EQ(workingObjects(), objects);
}

TEST_P(CommandSetTest, ConditionsWithAnApostropheAreSearchedAndShownBack)
{
    // The apostrophe in the pattern must reach the database quoted; only key 7's designation
    // matches.
    const QString condition = data::designationCondition(QStringLiteral("D'ARC*"));
    ASSERT_TRUE(window->Predej(condition));
    EXPECT_EQ(shownKeys(), QList<int>{7});
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    window->ZaklTab();
    ASSERT_TRUE(
        window->Predej(data::standardCondition(QStringLiteral("DIN"), QStringLiteral("1651"))));
    // Fifteen even keys carry DIN 1651; the slot's info keeps the kind and the number in quotes.
    EXPECT_EQ(window->rowCount(), 15);
    const data::QueryInfo info = window->history().ViewInfo(1);
    EXPECT_EQ(info.kind, QStringLiteral("'DIN'"));
    EXPECT_EQ(info.number, QStringLiteral("'1651'"));
}

TEST_P(CommandSetTest, MovingInTheHistoryKeepsTheCurrentRecord)
{
    filterOut(1);
    // Key 25 is AUT's (25 % 3 = 1), and it is found again in slot 0 after stepping back.
    goToKey(25); // Austria's, the first country
    window->Prvni();
    EXPECT_EQ(currentKey(), 25);
    goToKey(21); // Czech, after the rows of Austria
    window->Druha();
    EXPECT_EQ(currentKey(), 21);
    // A record that is not in the target table leaves the first row current.
    window->Prvni();
    // Key 1 exists in slot 0 but was filtered out of slot 1, which is the slot Druha moves to.
    goToKey(1);
    window->Druha();
    EXPECT_EQ(window->currentRow(), 0);
}

TEST_P(CommandSetTest, TheBaseTableIsReadOnceUntilItIsSortedAgain)
{
    QStringList sent;
    // The observer records every statement, so counting exact copies of Tag shows how often the
    // base query is sent.
    connection->setStatementObserver([&sent](const QString& sql) { sent << sql; });
    const QString base = window->Tag();
    filterOut(1);
    window->ToggleShowMarked(true); // nothing marked: refused
    window->Prvni();
    // Returning to slot 0 shows the 30 rows without sending the base query again.
    EXPECT_EQ(sent.count(base), 0);
    EXPECT_EQ(window->rowCount(), 30);
    window->SetrX();
    window->Druha();
    window->Prvni();
    // SetrX changes Tag; the new query is sent once, by the Druha and Prvni that follow, and not
    // once per move.
    EXPECT_EQ(sent.count(window->Tag()), 1); // read once after the sort
    EXPECT_EQ(window->rowCount(), 30);
    connection->setStatementObserver({});
}

TEST_P(CommandSetTest, MarkingMovesOnAndCountsAndMarksSurviveTheHistory)
{
    goToKey(3);
    const int row = window->currentRow();
    window->Oznac_Jeden();
    // Marking moves the current row down by one.
    EXPECT_EQ(window->currentRow(), row + 1);
    EXPECT_EQ(window->markedCount(), 1);
    EXPECT_TRUE(window->isMarked(3));
    EXPECT_TRUE(window->toolbar().enabled(QStringLiteral("tlbZobOzn")));
    goToKey(4);
    window->Oznac_Jeden();
    // The counter shows the marked rows over the rows of the current view.
    EXPECT_EQ(window->markedCounterText(), QStringLiteral("Označeno : 2 / 30"));

    // A view made afterwards counts the marks it holds; they are stored under the base table.
    filterOut(3);
    // The new view no longer holds key 3, so only the mark of key 4 is counted.
    EXPECT_EQ(window->markedCount(), 1);
    goToKey(4);
    // Oznac_Jeden toggles: key 4, already marked, becomes unmarked.
    window->Oznac_Jeden();
    EXPECT_EQ(window->markedCount(), 0);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbZobOzn")));
    window->Prvni();
    // Back in slot 0, the mark of key 3 is still counted, since marks belong to the base table and
    // not to a view.
    EXPECT_EQ(window->markedCount(), 1);
    EXPECT_EQ(markRows(1), 1);

    // The last row stays current when it is marked.
    window->setCurrentRow(window->rowCount() - 1);
    window->Oznac_Jeden();
    EXPECT_EQ(window->currentRow(), window->rowCount() - 1);
}

TEST_P(CommandSetTest, MarkAllAndShowMarked)
{
    filterOut(1);
    // Marking all in slot 1 marks 29 rows, and key 1 stays unmarked; with everything marked,
    // mark-all is turned off.
    window->OznacVse(true);
    EXPECT_EQ(window->markedCount(), 29);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbOzVse")));
    window->Prvni();
    EXPECT_EQ(window->markedCount(), 29);
    goToKey(2);
    window->Oznac_Jeden(); // unmark 2
    goToKey(11);
    // 28 rows are the 29 marked minus key 2; the current record, key 11, stays current in the
    // marked table.
    window->ToggleShowMarked(true);
    EXPECT_TRUE(window->showingMarked());
    EXPECT_EQ(window->tableShown(), data::markedTableName(base));
    EXPECT_EQ(window->rowCount(), 28);
    EXPECT_EQ(currentKey(), 11);
    for (const char* key : {"tlbFil", "tlbSetr", "tlbVyhl", "tlbP", "tlbD", "tlbOzVse"})
        EXPECT_FALSE(window->toolbar().enabled(QString::fromLatin1(key))) << key;
    EXPECT_TRUE(window->toolbar().enabled(QStringLiteral("tlbZobOzn")));
    // History moves are refused while the marked rows are shown.
    window->Prvni(); // not while marked rows are shown
    EXPECT_TRUE(window->showingMarked());

    goToKey(14);
    // Leaving the marked rows returns to slot 0, and the current record comes back with it.
    window->ToggleShowMarked(false);
    EXPECT_FALSE(window->showingMarked());
    EXPECT_EQ(window->history().CurrentView(), 0);
    EXPECT_EQ(window->rowCount(), 30);
    EXPECT_EQ(currentKey(), 14);
    EXPECT_TRUE(window->toolbar().enabled(QStringLiteral("tlbD")));

    window->OznacVse(false);
    EXPECT_EQ(window->markedCount(), 0);
    EXPECT_EQ(markRows(1), 0);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbZobOzn")));
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbOdVse")));
}

TEST_P(CommandSetTest, ShowMarkedIsNotOfferedForTheOneRowOfAOneRowTable)
{
    // The filter leaves a single row, key 8.
    ASSERT_TRUE(window->Predej(QStringLiteral("key_int = 8")));
    window->OznacVse(true);
    EXPECT_EQ(window->markedCount(), 1);
    EXPECT_FALSE(window->toolbar().enabled(QStringLiteral("tlbZobOzn")));
}

TEST_P(CommandSetTest, SortingTwiceRestoresTheOrderAndEachWindowOffersDescendingFirst)
{
    const QList<int> ascending = shownKeys();
    // The offered direction is a text id: 215 before any sort, 515 after one SetrX, and 215 again
    // for a fresh window.
    EXPECT_EQ(window->sortDirection().offered(), app::TextId{215});
    goToKey(17);
    window->SetrX();
    EXPECT_EQ(currentKey(), 17);
    EXPECT_EQ(window->sortDirection().offered(), app::TextId{515});
    const QList<int> descending = shownKeys();
    EXPECT_NE(descending, ascending);
    // Still by country first: the first rows are Austria's, highest key first.
    EXPECT_EQ(descending.mid(0, 2), (QList<int>{28, 25}));
    // Slot 0's SQL follows the sort, which is why Tag and ViewSql(0) match.
    EXPECT_EQ(window->history().ViewSql(0), window->Tag());

    window->SetrX();
    EXPECT_EQ(shownKeys(), ascending);
    EXPECT_EQ(currentKey(), 17);

    window->SetrX(); // descending again, then a second window
    // The second window gets a CisSoub of its own and starts with the first offer, whatever the
    // first window's sort is.
    const CommandSet second(results::WindowContext{connection.get(), QStringLiteral("3"), QString(),
                                                   folder.path(), 10,
                                                   app::WindowKind::SearchByDesignation});
    EXPECT_EQ(second.sortDirection().offered(), app::TextId{215});
    EXPECT_NE(second.CisSoub(), window->CisSoub());
}

TEST_P(CommandSetTest, SortByAColumnKeepsTheCountriesTheCurrentRecordAndFind)
{
    goToKey(17);
    window->SortBy(QStringLiteral("znacka"), true);
    EXPECT_EQ(currentKey(), 17);
    // Austria first, its designations descending as text: "X 4", "X 28", … "X 1", "D'ARC 7".
    QList<int> keys = shownKeys();
    // AUT's designations sorted descending as text: "X 4", "X 28", "X 25" … "X 10", "X 1", "D'ARC
    // 7", ten rows in all, so CZE begins at index 10 and "X 9" is the highest text among its
    // designations.
    EXPECT_EQ(keys.mid(0, 3), (QList<int>{4, 28, 25}));
    EXPECT_EQ(keys.mid(8, 3), (QList<int>{1, 7, 9})); // then the Czech grades: "X 9" first
    ASSERT_TRUE(window->columnOrder().has_value());
    EXPECT_EQ(window->columnOrder()->column, QStringLiteral("znacka"));
    EXPECT_TRUE(window->columnOrder()->descending);

    // Find walks the rows in the order shown.
    window->ToggleFind(true);
    // The find goes through AUT's rows in the descending designation order that is shown.
    ASSERT_EQ(window->Otevri_Vyhl_Rec(QStringLiteral("zeme='AUT'")), results::FindResult::Found);
    QList<int> visited{currentKey()};
    window->Najdi_Dalsi();
    visited << currentKey();
    EXPECT_EQ(visited, (QList<int>{4, 28}));
    window->ToggleFind(false);

    window->SortBy(QStringLiteral("znacka"), false);
    // Ascending text puts "D'ARC 7" first, then "X 1" and "X 10".
    EXPECT_EQ(shownKeys().mid(0, 3), (QList<int>{7, 1, 10}));
    EXPECT_FALSE(window->columnOrder()->descending);

    // Names that are no plain column of the table change nothing.
    keys = shownKeys();
    // Each of these is rejected without a database failure, and the order stays as it was.
    for (const char* name : {"nosuch", "znacka DESC", "znacka; DROP TABLE x", "1", ""}) {
        window->SortBy(QString::fromLatin1(name), true);
        EXPECT_EQ(shownKeys(), keys) << name;
    }
    EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();

    // The key sort goes back to the keys, descending first.
    window->SetrX();
    EXPECT_EQ(shownKeys().mid(0, 2), (QList<int>{28, 25}));
    EXPECT_EQ(window->columnOrder()->column, QStringLiteral("key_int"));
    // A new step of the history shows its rows by key again.
    filterOut(2);
    EXPECT_FALSE(window->columnOrder().has_value());
}

TEST_P(CommandSetTest, FindNextFollowsTheSortAndWrapsAround)
{
    // Keys run descending within each country, so AUT's odd keys come first as 25, 19, 13, 7, 1.
    window->SetrX(); // keys descending within each country
    window->ToggleFind(true);
    EXPECT_TRUE(window->findMode());
    const QString condition =
        data::standardCondition(QStringLiteral("DIN"), QStringLiteral("17440"));
    ASSERT_EQ(window->Otevri_Vyhl_Rec(condition), results::FindResult::Found);
    EXPECT_EQ(window->found().count(), 15);
    EXPECT_TRUE(window->toolbar().visible(QStringLiteral("tlbVD")));
    // The find's query info is kept in slot 11, past the ten filter slots, and it is cleared when
    // find mode ends.
    EXPECT_EQ(window->history().ViewInfo(11).number, QStringLiteral("'17440'"));

    // Odd keys: Austria's first (25, 19, …), highest first, as the window shows them.
    QList<int> visited{currentKey()};
    // Sixteen positions: the first match plus fifteen steps, so the last step wraps back to the
    // first match.
    for (int i = 0; i < 15; ++i) {
        window->Najdi_Dalsi();
        visited << currentKey();
    }
    EXPECT_EQ(visited.mid(0, 3), (QList<int>{25, 19, 13}));
    EXPECT_EQ(visited.at(15), visited.at(0)); // after the last found row, the first again
    QList<int> shownOdd;
    for (int key : shownKeys())
        if (key % 2)
            shownOdd << key;
    EXPECT_EQ(visited.mid(0, 15), shownOdd);

    window->ToggleFind(false);
    EXPECT_FALSE(window->findMode());
    EXPECT_TRUE(window->history().ViewInfo(11).number.isEmpty());
    EXPECT_FALSE(window->toolbar().visible(QStringLiteral("tlbVD")));

    window->ToggleFind(true);
    // A find with no result must be closed with endFindWithoutResult to leave find mode.
    EXPECT_EQ(window->Otevri_Vyhl_Rec(QStringLiteral("key_int > 1000")),
              results::FindResult::NothingFound);
    window->endFindWithoutResult();
    EXPECT_FALSE(window->findMode());
}

TEST_P(CommandSetTest, HandOverWithoutMarksLendsTheCurrentRecord)
{
    // With no opener set for the target, handOver returns false.
    EXPECT_FALSE(window->handOver(results::HandOverTarget::MechanicalProperties));
    QList<int> seen;
    window->setHandOverOpener(
        results::HandOverTarget::MechanicalProperties, [&](const results::HandOver& marks) {
            EXPECT_EQ(marks.baseName, base);
            for (const auto& row :
                 connection->rows(QStringLiteral("SELECT key_int FROM oznacen WHERE "
                                                 "ozn=1 AND frm=? AND userid=? AND "
                                                 "nazevtab=? ORDER BY key_int"),
                                  {marks.window, marks.workstation, marks.baseName}))
                seen << row[0].toInt();
        });
    goToKey(8);
    ASSERT_TRUE(window->handOver(results::HandOverTarget::MechanicalProperties));
    EXPECT_EQ(seen, QList<int>{8});
    // The current record is lent only for the call: afterwards no mark is stored and key 8 is not
    // marked.
    EXPECT_EQ(markRows(1), 0);
    EXPECT_FALSE(window->isMarked(8));
    EXPECT_EQ(window->markedCount(), 0);

    seen.clear();
    goToKey(5);
    window->Oznac_Jeden();
    goToKey(8);
    window->handOver(results::HandOverTarget::MechanicalProperties);
    // Once a record is marked, the marks are handed over instead of the current record.
    EXPECT_EQ(seen, QList<int>{5});
}

TEST_P(CommandSetTest, UnloadLeavesNothingOfTheWindow)
{
    filterOut(1);
    filterOut(2);
    window->OznacVse(true);
    window->ToggleShowMarked(true);
    // The marks file is named after the window's CisSoub in the folder given to the window.
    const QString marksFile = folder.filePath(QStringLiteral("ozn%1.bin").arg(window->CisSoub()));
    EXPECT_TRUE(QFile::exists(marksFile));
    window->unload();
    EXPECT_FALSE(QFile::exists(marksFile));
    // The views and the marked table are dropped; only the base table remains.
    EXPECT_EQ(workingObjects(), QStringList{base}); // the base table is the window's own
    EXPECT_EQ(markRows(1), 0);
}

// Every test of the fixture runs once on each backend.
BREX_INSTANTIATE_BOTH_BACKENDS(CommandSetTest);

} // namespace
