// The search windows inside the program's main window: opened from its Funkce menu after a real
// login, filtered by composition and corrected through its menus, closed with its close command.

#include "DemoShellFixture.h"
#include "DialogChecks.h"
#include "ResultsTestHost.h"
#include "db/Catalog.h"
#include "results/ResultTableModel.h"
#include "search/frmChemSlozEkv.h"
#include "search/frmHledani_podle.h"
#include "search/frmNalezeneNormy.h"
#include "shell/MainWindowState.h"
#include "widgets/frmZeme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

using SearchMainWindowTest = guitest::DemoShellTest;

// The designation search is opened through the main window's menu. The search uses the wildcard
// "X*", and the composition filter must then leave strictly fewer rows but not none. The base name
// of the window's table is taken before the close, so it can be checked afterwards.
TEST_P(SearchMainWindowTest, DesignationSearchFromTheMenuFilteredByComposition)
{
    allCountries();
    choose("mnuHledatOznaceni");
    frmHledani_podle* window = child<frmHledani_podle>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->state().frm, app::WindowKind::SearchByDesignation);

    auto* designation = window->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
    designation->setText(QStringLiteral("X*"));
    QTest::keyClick(designation, Qt::Key_Return);
    // At least two rows are required. With one row, a filter that keeps a nonzero count could
    // never make it strictly smaller, so the check on the row count below could not pass.
    const int all = window->model()->rowCount();
    ASSERT_GT(all, 1);
    // The filter by composition is offered now that there is a result.
    ASSERT_TRUE(main->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());
    // The composition is entered before mnuFiltrChS is chosen. The third argument is left empty
    // here, while the composition search below gives both limits.
    enterComposition(QStringLiteral("Ni"), QStringLiteral("8"), QString());
    choose("mnuFiltrChS");
    // One filter moves the window's view history from its first result to view 1.
    EXPECT_EQ(window->commands().history().CurrentView(), 1);
    EXPECT_GT(window->model()->rowCount(), 0);
    EXPECT_LT(window->model()->rowCount(), all);
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuP"))->isEnabled());
    guitest::saveScreenshot(*main, QStringLiteral("mdiBREX_frmHledani_podle"));

    // The base name is read while the window and its commands still exist. After mnuKon they are
    // gone, yet the name is still needed to look the table up in the catalog.
    const QString base = window->commands().baseName();
    choose("mnuKon");
    // A window removed with deleteLater only goes away once its DeferredDelete event is handled.
    // Without this flush, child<frmHledani_podle>() could still find it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(child<frmHledani_podle>(), nullptr);
    EXPECT_EQ(main->state().frm, app::WindowKind::None);

    // The table is looked up in the catalog of the session's own connection, the one the window
    // worked in.
    EXPECT_FALSE(db::Catalog(main->session().cnCon()).tableExists(base));
}

// The search is opened twice. The first time, the entry is cancelled, and the test checks which
// controls were disabled while it was open and which menu a right click pops up. The second time,
// the entry is filled in, and the result is corrected through mnuOprava with a lower minimum.
TEST_P(SearchMainWindowTest, CompositionSearchFromTheMenuAndItsCorrection)
{
    allCountries();
    // While the entry opens the search, the window-opening buttons grey with the Funkce menu,
    // and a right click on the entry's grid pops that menu up.
    const QStringList openers = {QStringLiteral("tlbZkusmo"), QStringLiteral("tlbHledatOznaceni"),
                                 QStringLiteral("tlbHledatChemSlozeni")};
    QStringList enabledWhileOpening;
    QMenu* popped = nullptr;
    // The callback has to run while choose() is still opening the search. Its captured results are
    // checked as soon as choose() returns, so it is queued on the event loop instead of being
    // called here.
    QTimer::singleShot(0, [&, this] {
        guitest::whenShown<gui::frmChemSlozEkv>([&, this](gui::frmChemSlozEkv& entry) {
            for (const QString& key : openers)
                if (main->toolbarButton(key)->isEnabled())
                    enabledWhileOpening << key;
            if (main->menuItem(QStringLiteral("mnuFunkce"))->isEnabled())
                enabledWhileOpening << QStringLiteral("mnuFunkce");
            QWidget* cells = entry.grid()->viewport();
            // The click goes to the grid's viewport at local point (5,5). The global position is
            // mapped from that same point, so both coordinates of the event agree.
            QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                                    cells->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(cells, &click);
            // The popup is read as the active popup widget and closed before the entry is
            // rejected, so it cannot outlive the dialog.
            popped = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (popped)
                popped->close();
            // Rejecting the entry cancels the search, which is why no frmNalezeneNormy window may
            // exist afterwards.
            entry.reject();
        });
    });
    choose("mnuHledatChemSlozeni");
    // An empty list means every opener button and the mnuFunkce menu were disabled while the entry
    // was shown.
    EXPECT_EQ(enabledWhileOpening, QStringList());
    EXPECT_EQ(popped, main->menu(QStringLiteral("mnuFunkce")));
    EXPECT_EQ(child<frmNalezeneNormy>(), nullptr);
    // Once the entry is cancelled, each opener button must be enabled again.
    for (const QString& key : openers)
        EXPECT_TRUE(main->toolbarButton(key)->isEnabled()) << key.toStdString();
    allCountries();

    // This time the queued call fills in the entry: C from 0,4 to 0,5, typed with decimal commas.
    QTimer::singleShot(0, [] {
        enterComposition(QStringLiteral("C"), QStringLiteral("0,4"), QStringLiteral("0,5"));
    });
    choose("mnuHledatChemSlozeni");
    frmNalezeneNormy* window = child<frmNalezeneNormy>();
    ASSERT_NE(window, nullptr);
    const int first = window->model()->rowCount();
    ASSERT_GT(first, 0);
    EXPECT_EQ(main->state().frm, app::WindowKind::FoundStandards);
    // Found standards are not filtered by composition again.
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());

    // The corrected minimum 0,3 widens the range from 0,4–0,5 to 0,3–0,5, so the demonstration
    // data must give strictly more rows than the first search.
    enterComposition(QStringLiteral("C"), QStringLiteral("0,3"), QStringLiteral("0,5"));
    choose("mnuOprava");
    EXPECT_GT(window->model()->rowCount(), first);
    guitest::saveScreenshot(*main, QStringLiteral("mdiBREX_frmNalezeneNormy"));

    // As in the designation test, the table name is read before mnuKon destroys the window.
    const QString table = window->commands().baseName();
    choose("mnuKon");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(child<frmNalezeneNormy>(), nullptr);
    EXPECT_FALSE(db::Catalog(main->session().cnCon()).tableExists(table));
}

// Every test runs twice, once against SQLite and once against PostgreSQL, and backendName names
// each instance.
INSTANTIATE_TEST_SUITE_P(Backends, SearchMainWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
