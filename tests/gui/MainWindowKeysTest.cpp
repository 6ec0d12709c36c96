// The keys of the main window's menus and its timer, with a grade table open in the ferrous demo
// database: every key a menu item shows reaches that item, and the timer leaves the query
// information open beside its window.

#include "DemoShellFixture.h"
#include "app/MainMenuBar.h"
#include "results/frmDotazy.h"
#include "results/frmTabZeme.h"
#include "shell/MainMenuLayout.h"

#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

namespace
{

class MainWindowKeysTest : public guitest::DemoShellTest
{
protected:
    frmTabZeme* openCzechGradeTable()
    {
        auto* countries = main->findChild<QComboBox*>(QStringLiteral("cmbZeme"));
        if (!countries)
            return nullptr;
        emit countries->activated(9);
        QApplication::processEvents();
        return child<frmTabZeme>();
    }
    // The menu of the menu bar the item sits under.
    QMenu* topMenuOf(const app::MenuEntry& entry) const
    {
        const app::MenuEntry* top = &entry;
        while (!top->parent.isEmpty())
            top = app::findMenuEntry(top->parent);
        return main->menu(top->name);
    }
};

// The tips and the guide name these keys; Qt would answer none of an item whose submenu is
// hidden (Ctrl+Z and Ctrl+S of the equivalents sit in one).
TEST_P(MainWindowKeysTest, EveryKeyAMenuItemShowsReachesItWhileItIsOffered)
{
    ASSERT_NE(openCzechGradeTable(), nullptr);
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    // The items only say that they ran: no window opens and nothing is asked.
    auto* menus = main->findChild<MainMenuBar*>();
    ASSERT_NE(menus, nullptr);
    const QSignalBlocker quiet(menus);

    int walked = 0;
    for (const app::MenuEntry& entry : app::mainMenuEntries()) {
        QAction* item = main->menuItem(entry.name);
        QMenu* top = topMenuOf(entry);
        if (entry.shortcut.isEmpty() || !item || !item->isVisible() || !item->isEnabled() || !top ||
            !top->menuAction()->isVisible())
            continue;
        SCOPED_TRACE(entry.name.toStdString() + " " + entry.shortcut.toStdString());
        QSignalSpy ran(item, &QAction::triggered);
        const QKeyCombination key = QKeySequence(entry.shortcut)[0];
        QTest::keyClick(main.get(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(ran.count(), 1);
        ++walked;
    }
    EXPECT_GE(walked, 20);
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuEkvivalentZnakPodobnosti"))->isEnabled());
}

// Ctrl+Z and Ctrl+S open the equivalents windows from their hidden submenu while the database
// menus are on, and nothing while they are off.
TEST_P(MainWindowKeysTest, TheEquivalentsKeysOpenTheirWindowsOnlyWhileTheirMenuIsOn)
{
    // Each opening stands for a window opened and gives the menus back, as a window does.
    QStringList opened;
    main->setWindowOpener(OpenedWindow::EquivalentsBySimilarity, [this, &opened] {
        opened << QStringLiteral("similarity");
        main->EnableFunctionMenus(true);
    });
    main->setWindowOpener(OpenedWindow::EquivalentsByComposition, [this, &opened] {
        opened << QStringLiteral("composition");
        main->EnableFunctionMenus(true);
    });
    main->activateWindow();
    QApplication::setActiveWindow(main.get());
    const auto pressBoth = [this] {
        QTest::keyClick(main.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(main.get(), Qt::Key_S, Qt::ControlModifier);
        QApplication::processEvents();
    };

    pressBoth();
    EXPECT_EQ(opened, QStringList({QStringLiteral("similarity"), QStringLiteral("composition")}));

    opened.clear();
    main->Obe_Menu(false);
    pressBoth();
    EXPECT_TRUE(opened.isEmpty());
}

// The query information is no result window: with one grade table open it stays until that
// window closes, tick after tick of the timer.
TEST_P(MainWindowKeysTest, TheQueryInformationOfTheOnlyWindowStaysUntilItCloses)
{
    ASSERT_NE(openCzechGradeTable(), nullptr);
    choose("mnuDotaz");
    ASSERT_NE(frmDotazy::current(), nullptr);
    QTest::qWait(1300);
    ASSERT_NE(frmDotazy::current(), nullptr);
    EXPECT_TRUE(frmDotazy::current()->isVisible());

    choose("mnuKon");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QTest::qWait(600);
    EXPECT_EQ(frmDotazy::current(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Backends, MainWindowKeysTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
