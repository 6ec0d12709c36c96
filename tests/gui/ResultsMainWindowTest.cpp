// The grade table inside the program's main window: opened from the country list after a real
// login, driven through the main window's menus, closed with its close command.

#include "ShellFixture.h"
#include "app/MessageStyles.h"
#include "app/ResultWindowsSetup.h"
#include "app/TextTable.h"
#include "core/results/DemoData.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "gui/ResultsTestHost.h"
#include "results/ResultTableModel.h"
#include "results/frmDotazy.h"
#include "results/frmFiltr.h"
#include "results/frmTabZeme.h"
#include "shell/MainWindowState.h"
#include "support/QtPrinting.h"

#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

// Each test starts the whole main window from the shell fixture and runs once per backend, against
// the demo server resultstest::demoServer returns for it.
class ResultsMainWindowTest : public guitest::ShellTest,
                              public ::testing::WithParamInterface<db::Backend>
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        demo = &resultstest::demoServer(GetParam());
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << demo->unavailableReason().toStdString();
    }

    // Returns the first MDI sub-window widget that is a grade table, or null once none is left,
    // which the tests use to tell that a close really deleted it.
    frmTabZeme* gradeTable() const
    {
        for (QMdiSubWindow* child : main->mdiArea()->subWindowList())
            if (auto* window = qobject_cast<frmTabZeme*>(child->widget()))
                return window;
        return nullptr;
    }
    // Triggers the main window's menu item with that object name, as a click on it would.
    void choose(const char* menuItem) { main->menuItem(QString::fromLatin1(menuItem))->trigger(); }
    // Logs in and chooses the ferrous demo database on the title screen.
    void logInToFerrous(MdiBrex& shell)
    {
        logIn(demo->params());
        // The database is chosen only when the login did not already land on the ferrous one.
        if (shell.Databaze() != data::DatabaseChoice::Ferrous)
            shell.ChooseDatabase(data::DatabaseKind::Ferrous);
    }
    // The main window with its result windows, logged in to the ferrous demo database.
    MdiBrex& startInFerrous()
    {
        MdiBrex& shell = startMainWindow(demo->params().databasePrefix);
        // Result windows are installed before the login, the same order the first test follows
        // inline.
        installResultWindows(shell);
        logInToFerrous(shell);
        return shell;
    }

    resultstest::DemoServer* demo = nullptr;
};

TEST_P(ResultsMainWindowTest, GradeTableFollowsTheMainWindowsMenus)
{
    MdiBrex& shell = startMainWindow(demo->params().databasePrefix);
    installResultWindows(shell);
    logIn(demo->params());
    if (shell.Databaze() != data::DatabaseChoice::Ferrous)
        shell.ChooseDatabase(data::DatabaseKind::Ferrous);
    ASSERT_EQ(shell.Databaze(), data::DatabaseChoice::Ferrous);

    // Czech grades from the country list.
    auto* countries = shell.findChild<QComboBox*>(QStringLiteral("cmbZeme"));
    ASSERT_NE(countries, nullptr);
    // Emitting the combo's activated signal with index 9 opens the grade table as a user's choice
    // in the list does; the window is then found among the MDI children.
    emit countries->activated(9);
    frmTabZeme* window = gradeTable();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("CZE (Značky zemí ...)"));
    EXPECT_EQ(shell.state().frm, app::WindowKind::GradeTable);
    EXPECT_TRUE(shell.menuItem(QStringLiteral("mnuPop1"))->isVisible());
    EXPECT_FALSE(shell.menuItem(QStringLiteral("mnuP"))->isEnabled());
    // Number and base name are taken now because they are checked on the server after the window
    // is gone.
    const int number = window->commands().CisSoub();
    const QString base = window->commands().baseName();
    // The unfiltered row count, against which the filter and its removal are measured.
    const int all = window->model()->rowCount();

    // Armed before the menu item, so the polling timer already runs when the modal filter dialog
    // appears; it enters a designation pattern and presses OK.
    guitest::whenShown<frmFiltr>([](frmFiltr& filter) {
        filter.designationField()->setText(QStringLiteral("11*"));
        QTest::mouseClick(filter.findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
    });
    choose("mnuFil");
    // The pattern leaves fewer rows and makes the item that lifts the filter available; choosing
    // it brings back every row and disables it again.
    EXPECT_LT(window->model()->rowCount(), all);
    EXPECT_TRUE(shell.menuItem(QStringLiteral("mnuP"))->isEnabled());
    choose("mnuP");
    EXPECT_EQ(window->model()->rowCount(), all);
    EXPECT_FALSE(shell.menuItem(QStringLiteral("mnuP"))->isEnabled());

    choose("mnuOzVse"); // the grade table marks through OznacVse
    EXPECT_EQ(window->commands().markedCount(), all);
    // Showing only marked rows is a checked toggle; while it is on, the filter item is disabled,
    // and a second choice turns it off.
    choose("mnuZobOzn");
    EXPECT_TRUE(shell.menuItem(QStringLiteral("mnuZobOzn"))->isChecked());
    EXPECT_FALSE(shell.menuItem(QStringLiteral("mnuFil"))->isEnabled());
    choose("mnuZobOzn");
    EXPECT_FALSE(shell.menuItem(QStringLiteral("mnuZobOzn"))->isChecked());

    // Copy from the menu: the current row under the captions.
    window->grid()->setCurrentIndex(window->model()->index(1, 0));
    // Cleared first, so the text read below can only come from this copy.
    QApplication::clipboard()->clear();
    EXPECT_TRUE(shell.menuItem(QStringLiteral("mnuKopiruj"))->isEnabled());
    choose("mnuKopiruj");
    // Split at line breaks, the text gives three pieces: the caption line, the row line, and what
    // follows the final break.
    const QStringList copied = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(copied.size(), 3) << copied.join(QLatin1Char('|')).toStdString();
    // The designation column is looked up by field name, so the check does not depend on column
    // order.
    const int designation = window->model()->columnOf(QStringLiteral("znacka"));
    EXPECT_TRUE(copied[0]
                    .split(QLatin1Char('\t'))
                    .contains(window->model()->headerData(designation, Qt::Horizontal).toString()))
        << copied[0].toStdString();
    EXPECT_TRUE(copied[1]
                    .split(QLatin1Char('\t'))
                    .contains(window->model()->index(1, designation).data().toString()))
        << copied[1].toStdString();

    choose("mnuKon");
    // Runs the deferred deletes the close posted, so gradeTable() sees the window actually
    // deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gradeTable(), nullptr);
    EXPECT_EQ(shell.state().frm, app::WindowKind::None);
    EXPECT_FALSE(shell.menuItem(QStringLiteral("mnuPop1"))->isVisible());
    // On the server, the window's working table and its view with suffix _1 must be gone, and no
    // marks of the window's number may remain.
    const db::Catalog catalog(shell.session().cnCon());
    EXPECT_FALSE(catalog.tableExists(base));
    EXPECT_FALSE(catalog.viewExists(base + QStringLiteral("_1")));
    EXPECT_EQ(
        shell.session()
            .cnCon()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE frm=? AND ozn=1"), {number})
            .toInt(),
        0);
}

TEST_P(ResultsMainWindowTest, AGradeTableComesBackMaximisedOrAtItsOwnSize)
{
    // Set before the main window starts, so the whole test runs with it.
    settings->setValue(app::SettingKey::Position, QStringLiteral("1"));
    MdiBrex& shell = startInFerrous();
    auto* countries = shell.findChild<QComboBox*>(QStringLiteral("cmbZeme"));
    ASSERT_NE(countries, nullptr);
    // Opens the Czech grade table and returns the MDI sub-window around it, or null when no grade
    // table came up.
    const auto openCzech = [&]() -> QMdiSubWindow* {
        emit countries->activated(9);
        frmTabZeme* window = gradeTable();
        return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    };
    // Closes through the menu and flushes deferred deletes; the ASSERT inside the lambda ends only
    // the lambda, not the test.
    const auto closeIt = [&] {
        choose("mnuKon");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(gradeTable(), nullptr);
    };

    QMdiSubWindow* child = openCzech();
    ASSERT_NE(child, nullptr);
    // Nothing stored yet: the window opens at its own size, not over the whole area.
    EXPECT_FALSE(child->isMaximized());
    // Enlarges the window by 40 by 30 pixels, so the geometry it must come back with differs from
    // the size it opens at.
    child->setGeometry(20, 30, child->width() + 40, child->height() + 30);
    const QRect normal = child->geometry();

    // The query information of the only window opens beside it, on the screen.
    choose("mnuDotaz");
    // frmDotazy::current() is non-null while the query information window exists; its width must
    // hold text 115 in that window's font.
    ASSERT_NE(frmDotazy::current(), nullptr);
    EXPECT_TRUE(frmDotazy::current()->isVisible());
    EXPECT_GE(frmDotazy::current()->width(),
              frmDotazy::current()->fontMetrics().horizontalAdvance(app::txt(115)));
    choose("mnuDotaz");
    EXPECT_EQ(frmDotazy::current(), nullptr);

    // Closed while maximised, the next grade table opens maximised, and un-maximising it gives
    // back the geometry recorded before.
    child->showMaximized();
    closeIt();
    child = openCzech();
    ASSERT_NE(child, nullptr);
    EXPECT_TRUE(child->isMaximized());
    child->showNormal();
    EXPECT_EQ(child->geometry(), normal);

    // Closed in its normal state, it reopens normal at that same geometry.
    closeIt();
    child = openCzech();
    ASSERT_NE(child, nullptr);
    EXPECT_FALSE(child->isMaximized());
    EXPECT_EQ(child->geometry(), normal);
    closeIt();
}

// The server drops the program's connection under an open window: the window says so and offers
// a new login, which closes the windows and clears what they left on the server.
TEST_P(ResultsMainWindowTest, ALostConnectionOffersANewLoginThatLeavesNothingBehind)
{
    // Terminating a server backend needs the Postgres server, so the SQLite run is skipped.
    if (GetParam() != db::Backend::Postgres)
        GTEST_SKIP() << "the embedded store has no server that could go away";
    MdiBrex& shell = startInFerrous();
    auto* countries = shell.findChild<QComboBox*>(QStringLiteral("cmbZeme"));
    ASSERT_NE(countries, nullptr);
    emit countries->activated(9);
    frmTabZeme* window = gradeTable();
    ASSERT_NE(window, nullptr);
    // Taken while still connected, to check that the new login comes back as the same workstation.
    const QString workstation = shell.session().Uzivatel();
    // Marks one row, so the window leaves a record in oznacen for this workstation.
    window->commands().Oznac_Jeden();
    // A second connection, apart from the shell's, survives the termination and watches the server
    // from outside.
    auto observer = demo->connect(QStringLiteral("BREX32_Z"));
    // Counts the tables and views that data::isWorkingObjectOf assigns to this workstation.
    const auto workingObjects = [&] {
        int count = 0;
        for (const auto kind : {db::ObjectKind::Table, db::ObjectKind::View})
            for (const QString& name : db::Catalog(*observer).listObjects(kind))
                count += data::isWorkingObjectOf(name, workstation) ? 1 : 0;
        return count;
    };
    // The shell's own connection reports its backend process id, and the observer terminates that
    // backend.
    observer->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"),
                     {shell.session().cnCon().scalar(QStringLiteral("SELECT pg_backend_pid()"))});

    MessageBoxSeam::clearShown();
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    // The first command after the loss hits the dead connection and must produce exactly one
    // message, starting with text 2890; the prepared Yes answer to it leads to the login dialog.
    window->commands().SetrX();
    ASSERT_EQ(shownTexts().size(), 1) << shownTexts().join('\n').toStdString();
    EXPECT_TRUE(shownTexts().front().startsWith(app::txt(2890)));
    // qWaitFor keeps processing events until the login dialog is visible or the wait times out.
    ASSERT_TRUE(QTest::qWaitFor([this] { return login().isVisible(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(gradeTable(), nullptr);
    EXPECT_FALSE(shell.session().isConnected());
    // Before the new login the old window's objects are still there.
    EXPECT_GT(workingObjects(), 0);

    // Once logged in again, the leftover working objects and marks of this workstation must be
    // gone from the server.
    logInToFerrous(shell);
    ASSERT_TRUE(shell.session().isConnected());
    EXPECT_EQ(shell.session().Uzivatel(), workstation);
    EXPECT_EQ(workingObjects(), 0);
    EXPECT_EQ(
        observer
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE userid = ?"), {workstation})
            .toInt(),
        0);
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultsMainWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
