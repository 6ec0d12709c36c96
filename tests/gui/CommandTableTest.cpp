// The command table against the result windows the program has, inside the main window on the
// demo data of both backends: each window offers, shows on its toolbar and in the popup menu
// exactly what the table gives its kind, and the menus, the toolbar and `Klikni` run the
// table's commands on it.

#include "DemoShellFixture.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "results/frmDotazy.h"
#include "results/frmTabZeme.h"
#include "search/frmHledani_podle.h"
#include "search/frmNalezeneNormy.h"
#include "shell/CommandDispatcher.h"
#include "shell/MainMenuLayout.h"
#include "shell/MainWindowState.h"
#include "shell/ResultCommands.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace
{

using app::CommandRow;
using results::DisplayMode;

bool inPopupMenu(const QString& item)
{
    for (const app::MenuEntry* at = app::findMenuEntry(item); at && !at->parent.isEmpty();
         at = app::findMenuEntry(at->parent)) {
        if (at->parent == QLatin1String("mnuPop1"))
            return true;
    }
    return false;
}

bool usable(const QAction* action)
{
    return action->isVisible() && action->isEnabled();
}

class CommandTableTest : public guitest::DemoShellTest
{
protected:
    // The Czech grades from the country list.
    frmTabZeme* openGradeTable()
    {
        emit main->findChild<QComboBox*>(QStringLiteral("cmbZeme"))->activated(9);
        return child<frmTabZeme>();
    }
    // A search from the Funkce menu over all countries, its fields filled and searched.
    frmHledani_podle* openSearch(const char* menuItem,
                                 const QList<std::pair<const char*, QString>>& fields)
    {
        allCountries();
        choose(menuItem);
        auto* window = qobject_cast<frmHledani_podle*>(activeWindow());
        if (!window)
            return nullptr;
        for (const auto& [name, text] : fields)
            window->findChild<QLineEdit*>(QLatin1String(name))->setText(text);
        window->search();
        return window;
    }
    // Grades of every country with 0,4 - 0,5 % carbon.
    frmNalezeneNormy* openFoundStandards()
    {
        allCountries();
        QTimer::singleShot(0, [] {
            enterComposition(QStringLiteral("C"), QStringLiteral("0,4"), QStringLiteral("0,5"));
        });
        choose("mnuHledatChemSlozeni");
        return child<frmNalezeneNormy>();
    }
    QWidget* activeWindow() const
    {
        QMdiSubWindow* sub = main->mdiArea()->activeSubWindow();
        return sub ? sub->widget() : nullptr;
    }
    void bringToFront(ResultWindowBase& window)
    {
        main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window.parentWidget()));
        QApplication::processEvents();
    }
    void click(ResultWindowBase& window, const char* key)
    {
        window.toolbar()->button(QLatin1String(key))->trigger();
        QApplication::processEvents();
    }

    // Walks the table for the window in front.
    void expectWindowFollowsTheTable(ResultWindowBase& window);
};

void CommandTableTest::expectWindowFollowsTheTable(ResultWindowBase& window)
{
    const app::WindowKind kind = window.kind();
    SCOPED_TRACE(static_cast<int>(kind));
    ASSERT_EQ(main->activeResultWindow(), &window);
    ASSERT_EQ(main->state().frm, kind);
    for (const CommandRow& row : app::commandTable()) {
        if (row.receiver != app::CommandReceiver::ActiveWindow)
            continue;
        // What the window is sent by this row's menu item and button.
        const CommandRow* sent = row.menuItem.isEmpty()
                                     ? app::resultRowOfToolbarKey(row.toolbarKey, kind)
                                     : app::resultRowOfMenuItem(row.menuItem, kind);
        ASSERT_NE(sent, nullptr);
        const QString& name = sent->command.name;
        const std::string what =
            (row.menuItem + QLatin1Char(' ') + row.toolbarKey + QLatin1Char(' ') + name)
                .toStdString();
        EXPECT_TRUE(CommandDispatcher::shared().knows(name)) << what;
        // Every hand-over has its window: the equivalents and the mechanical properties.
        const bool offered = app::kindOffers(kind, name);
        EXPECT_EQ(window.offers(name), offered) << what;
        if (offered)
            continue;
        if (QAction* button = window.toolbar()->button(row.toolbarKey)) {
            EXPECT_FALSE(usable(button)) << what;
        }
        if (inPopupMenu(row.menuItem)) {
            EXPECT_FALSE(usable(main->menuItem(row.menuItem))) << what;
        }
    }
}

TEST_P(CommandTableTest, EveryWindowOffersWhatTheTableGivesItsKind)
{
    frmTabZeme* table = openGradeTable();
    ASSERT_NE(table, nullptr);
    frmHledani_podle* byDesignation =
        openSearch("mnuHledatOznaceni", {{"txtOznaceni", QStringLiteral("X*")}});
    ASSERT_NE(byDesignation, nullptr);
    frmHledani_podle* byStandard =
        openSearch("mnuHledatNormy", {{"txtDruhNormy", QStringLiteral("DIN")},
                                      {"txtCisloNormy", QStringLiteral("17440")}});
    ASSERT_NE(byStandard, nullptr);
    frmNalezeneNormy* found = openFoundStandards();
    ASSERT_NE(found, nullptr);

    const QList<std::pair<ResultWindowBase*, app::WindowKind>> windows = {
        {table, app::WindowKind::GradeTable},
        {byDesignation, app::WindowKind::SearchByDesignation},
        {byStandard, app::WindowKind::SearchByStandard},
        {found, app::WindowKind::FoundStandards},
    };
    for (const auto& [window, kind] : windows) {
        ASSERT_GT(window->model()->rowCount(), 0);
        bringToFront(*window);
        EXPECT_EQ(window->kind(), kind);
        expectWindowFollowsTheTable(*window);
    }

    // A search back in its input state offers nothing at all.
    bringToFront(*byDesignation);
    byDesignation->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"))
        ->setText(QStringLiteral("11*"));
    for (const char* command : {"Browse", "Fil", "Dotazy", "OzVse", "FilChemSloz"})
        EXPECT_FALSE(byDesignation->offers(QLatin1String(command))) << command;
}

TEST_P(CommandTableTest, MenusToolbarAndKlikniRunTheTablesCommands)
{
    // The grade table marks all through `OznacVse`, with the menu's F8 and Ctrl+F8.
    frmTabZeme* table = openGradeTable();
    ASSERT_NE(table, nullptr);
    results::CommandSet& tableCommands = table->commands();
    choose("mnuOzVse");
    EXPECT_EQ(tableCommands.markedCount(), tableCommands.rowCount());
    choose("mnuOdVse");
    EXPECT_EQ(tableCommands.markedCount(), 0);

    // Display modes from the menu, from `Klikni` and from the display button's items.
    choose("mnuZakl");
    EXPECT_EQ(tableCommands.displayMode(), DisplayMode::Basic);
    main->Klikni(QStringLiteral("tlbChSloz"));
    EXPECT_EQ(tableCommands.displayMode(), DisplayMode::CompositionOfAll);
    click(*table, "tlbNorm");
    EXPECT_EQ(tableCommands.displayMode(), DisplayMode::CompositionOfCurrent);

    // The previous table after the base table is the one before, not the base table again.
    ASSERT_TRUE(table->Predej(QStringLiteral("znac LIKE '1%'")));
    ASSERT_TRUE(table->Predej(QStringLiteral("znac LIKE '11%'")));
    ASSERT_EQ(tableCommands.history().CurrentView(), 2);
    choose("mnuZaklTab");
    EXPECT_EQ(tableCommands.history().CurrentView(), 0);
    choose("mnuD");
    click(*table, "tlbD");
    EXPECT_EQ(tableCommands.history().CurrentView(), 2);
    choose("mnuP");
    EXPECT_EQ(tableCommands.history().CurrentView(), 1);
    click(*table, "tlbP");
    EXPECT_EQ(tableCommands.history().CurrentView(), 0);

    // The query button opens the query information and closes it again.
    click(*table, "tlbDotaz");
    ASSERT_NE(frmDotazy::current(), nullptr);
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuDotaz"))->isChecked());
    click(*table, "tlbDotaz");
    EXPECT_EQ(frmDotazy::current(), nullptr);
    EXPECT_FALSE(table->toolbar()->button(QStringLiteral("tlbDotaz"))->isChecked());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuDotaz"))->isChecked());

    // Any other window marks all through `OzVse` and `OdVse`, from the menu or its buttons.
    frmHledani_podle* search =
        openSearch("mnuHledatOznaceni", {{"txtOznaceni", QStringLiteral("X*")}});
    ASSERT_NE(search, nullptr);
    choose("mnuOzVse");
    EXPECT_EQ(search->commands().markedCount(), search->commands().rowCount());
    click(*search, "tlbOdVse");
    EXPECT_EQ(search->commands().markedCount(), 0);
    click(*search, "tlbZobOzn"); // nothing marked: nothing to show
    EXPECT_FALSE(search->commands().showingMarked());
    click(*search, "tlbOzVse");
    click(*search, "tlbZobOzn");
    EXPECT_TRUE(search->commands().showingMarked());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuZobOzn"))->isChecked());

    // The found standards have one composition layout; their button corrects the search.
    frmNalezeneNormy* found = openFoundStandards();
    ASSERT_NE(found, nullptr);
    const int first = found->model()->rowCount();
    choose("mnuZakl");
    EXPECT_EQ(found->commands().displayMode(), DisplayMode::Basic);
    choose("mnuChSloz");
    EXPECT_EQ(found->commands().displayMode(), DisplayMode::CompositionOfCurrent);
    enterComposition(QStringLiteral("C"), QStringLiteral("0,3"), QStringLiteral("0,5"));
    click(*found, "tlbOprava");
    EXPECT_GT(found->model()->rowCount(), first);
}

INSTANTIATE_TEST_SUITE_P(Backends, CommandTableTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
