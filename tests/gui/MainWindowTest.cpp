// The main window without a database: its menus, the language switch, the exit, the second
// start, and the dispatch of commands to the active result window.

#include "DialogChecks.h"
#include "ShellFixture.h"

#include "app/DialogLauncher.h"
#include "app/FrmTitulek.h"
#include "app/HelpWindow.h"
#include "app/LanguageSwitch.h"
#include "app/MessageStyles.h"
#include "app/ShellStartup.h"
#include "app/SingleInstance.h"
#include "app/TextTable.h"
#include "results/ResultToolbar.h"
#include "shell/MainMenuLayout.h"
#include "shell/ResultWindow.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>

namespace guitest
{
namespace
{

using MainWindowTest = ShellTest;

// Returns the text the named menu item shows now, so the language tests see captions change; the
// name must be one the menu bar has, as the action is used without a check.
QString captionOf(MdiBrex& main, const char* item)
{
    return main.menuItem(QLatin1String(item))->text();
}

// Walks the menu table from app::mainMenuEntries() and checks that the built menu bar has one
// action per entry, named after the entry and carrying its key and caption.
TEST_F(MainWindowTest, EveryMenuItemIsThereWithItsNameAndShortcut)
{
    startMainWindow();
    for (const app::MenuEntry& entry : app::mainMenuEntries()) {
        QAction* action = main->menuItem(entry.name);
        ASSERT_NE(action, nullptr) << entry.name.toStdString();
        EXPECT_EQ(action->objectName(), entry.name);
        // fromString of an empty shortcut gives an empty sequence, so an entry without a key also
        // demands an action without one.
        EXPECT_EQ(action->shortcut(), QKeySequence::fromString(entry.shortcut))
            << entry.name.toStdString();
        // Entries marked NoCaption have their text checked nowhere here; every other entry must
        // show its text-table string in the language in force.
        if (entry.caption != app::NoCaption) {
            EXPECT_EQ(action->text(), app::txt(entry.caption)) << entry.name.toStdString();
        }
    }
    // These items exist but are kept out of sight; each name must resolve, as menuItem is
    // dereferenced directly.
    for (const char* hidden : {"mnuZnacky", "mnuPop1", "mnuPop2", "mnuEkvivalenty",
                               "mnuHledatBarOznaceni", "mnuTiskSes"})
        EXPECT_FALSE(main->menuItem(QLatin1String(hidden))->isVisible()) << hidden;
    // Ctrl+K is checked by value as well as through the table, so the exit key stays Ctrl+K even
    // if the table entry changed.
    EXPECT_EQ(main->menuItem(QStringLiteral("mnuKonec"))->shortcut(),
              QKeySequence(Qt::CTRL | Qt::Key_K));
    // Windows that do not exist yet are not offered.
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuNastaveni"))->isEnabled());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuOAplikaci"))->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuNapoveda"))->isEnabled());
    // Toolbar buttons follow the same availability as their menu items: the bar-designation search
    // needs a database, the exit does not.
    EXPECT_FALSE(main->toolbarButton(QStringLiteral("tlbHledatBarOznaceni"))->isEnabled());
    EXPECT_TRUE(main->toolbarButton(QStringLiteral("tlbKonec"))->isEnabled());
}

// Every button of the main toolbar says what it does and names the key of its menu item, in
// plain words (no mnemonic mark) and in the language in force.
TEST_F(MainWindowTest, ToolbarButtonsHaveTipsWithTheShortcutOfTheirMenuItem)
{
    startMainWindow();
    auto* bar = main->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(bar, nullptr);
    for (QAction* action : bar->actions()) {
        // Only actions named "tlb…" are buttons; separators and the combos placed in the bar are
        // skipped.
        if (action->objectName().startsWith(QLatin1String("tlb"))) {
            EXPECT_FALSE(action->toolTip().isEmpty()) << action->objectName().toStdString();
            EXPECT_FALSE(action->statusTip().isEmpty()) << action->objectName().toStdString();
            // A tooltip shows '&' literally, so a caption copied with its mnemonic mark would leak
            // into the tip.
            EXPECT_FALSE(action->toolTip().contains(QLatin1Char('&')))
                << action->toolTip().toStdString();
        }
    }
    // The tooltip is the status tip plus the menu key in brackets; a button without a key, such as
    // the tiling one, has both texts alike.
    const struct {
        const char* key;
        const char* tip;
        const char* statusTip;
    } czech[] = {
        {"tlbKonec", "Ukončení programu (Ctrl + K)", "Ukončení programu"},
        {"tlbHledatNormy", "Hledat dle normy (Ctrl + N)", "Hledat dle normy"},
        {"tlbHledatChemSlozeni", "Hledat dle chemického složení (Ctrl + C)",
         "Hledat dle chemického složení"},
        {"tlbEkvChemSloz", "Obdobná podle chemického složení (Ctrl + S)",
         "Obdobná podle chemického složení"},
        {"tlbDlazdice", "Dlaždice", "Dlaždice"},
    };
    for (const auto& c : czech) {
        QAction* button = main->toolbarButton(QLatin1String(c.key));
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(c.tip)) << c.key;
        EXPECT_EQ(button->statusTip(), QString::fromUtf8(c.statusTip)) << c.key;
    }

    // activated is what a user's pick emits, and setCurrentIndex would not emit it, so the test
    // emits it to stand for choosing English.
    emit main->findChild<QComboBox*>(QStringLiteral("cmbJazyk"))->activated(2); // English
    EXPECT_EQ(main->toolbarButton(QStringLiteral("tlbKonec"))->toolTip(),
              QStringLiteral("Exit program (Ctrl + K)"));
    // A second button is checked as well, so the switch is seen to re-caption the whole bar, not
    // only the exit button.
    EXPECT_EQ(main->toolbarButton(QStringLiteral("tlbHledatOznaceni"))->toolTip(),
              QStringLiteral("Search by grade (Ctrl + O)"));
}

// Every button of a toolbar shows a picture of its own that is drawn anew for the screen's
// scale: at twice the scale it has twice the pixels, not a bitmap stretched or left small.
void expectScalablePictures(QToolBar& bar, const char* name)
{
    QSet<QByteArray> pictures;
    for (QAction* action : bar.actions()) {
        // Actions without a widget in the bar are not shown as buttons, so their pictures are not
        // judged.
        if (!action->objectName().startsWith(QLatin1String("tlb")) || !bar.widgetForAction(action))
            continue;
        const std::string key = std::string(name) + " " + action->objectName().toStdString();
        // 24×24 logical pixels at ratio 2.0 must come back as a 48×48 pixmap with ratio 2; a fixed
        // bitmap would stay 24×24 or report ratio 1.
        const QPixmap sharp = action->icon().pixmap(QSize(24, 24), 2.0);
        EXPECT_EQ(sharp.size(), QSize(48, 48)) << key;
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0) << key;
        const QImage image = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
        // Counts pixels that are not fully transparent; more than 48·48/10 = 230 of the 2304 are
        // needed, so an empty or nearly empty picture fails.
        int painted = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                painted += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        EXPECT_GT(painted, 48 * 48 / 10) << key;
        // The raw ARGB32 bytes serve as the picture's identity: two buttons drawing byte-for-byte
        // the same image are reported as looking alike.
        const QByteArray bits(reinterpret_cast<const char*>(image.constBits()),
                              int(image.sizeInBytes()));
        EXPECT_FALSE(pictures.contains(bits)) << key << " looks like another button";
        pictures.insert(bits);
    }
    // More than ten different pictures per bar, so a bar where most buttons fell back to one image
    // fails even without duplicates in a row.
    EXPECT_GT(pictures.size(), 10) << name;
}

TEST_F(MainWindowTest, ToolbarPicturesAreTheirOwnAndSharpAtTwiceTheScale)
{
    startMainWindow();
    auto* bar = main->findChild<QToolBar*>(QStringLiteral("Toolbar1"));
    ASSERT_NE(bar, nullptr);
    expectScalablePictures(*bar, "main");
    // The result toolbar is built on its own, without any result window, and must meet the same
    // rules as the main bar.
    ResultToolbar resultBar;
    expectScalablePictures(resultBar, "result window");
}

TEST_F(MainWindowTest, LanguageListReCaptionsEveryWindowAndIsKept)
{
    startMainWindow();
    EXPECT_EQ(captionOf(*main, "mnuKonec"), QStringLiteral("Ukončení programu"));
    auto* languages = main->findChild<QComboBox*>(QStringLiteral("cmbJazyk"));
    // Four languages are offered, Czech first and selected at start.
    ASSERT_EQ(languages->count(), 4);
    EXPECT_EQ(languages->currentText(), QStringLiteral("Čeština"));

    emit languages->activated(2); // "Angličtina"
    EXPECT_EQ(app::currentLanguage(), app::lang::English);
    // The choice is written to the settings at once, not only at exit, which the restart below
    // depends on.
    EXPECT_EQ(settings->value(app::SettingKey::Language), QStringLiteral("6000"));
    EXPECT_EQ(captionOf(*main, "mnuKonec"), QStringLiteral("Exit program"));
    // Captions without a literal are compared with the text table, which now answers in English.
    EXPECT_EQ(captionOf(*main, "mnuFunkce"), app::txt(130));
    EXPECT_EQ(languages->currentText(), QStringLiteral("English"));
    // The list names its own items in the new language, so "Čeština" becomes "Czech".
    EXPECT_EQ(languages->itemText(0), QStringLiteral("Czech"));
    auto* countries = main->findChild<QComboBox*>(QStringLiteral("cmbZeme"));
    EXPECT_EQ(countries->itemText(0), QStringLiteral("<All countries>"));
    // The country combo is rebuilt too, its first and last special items included.
    EXPECT_EQ(countries->itemText(countries->count() - 1), QStringLiteral("< Selection >"));
    // The open login dialog and the title screen follow at once.
    EXPECT_EQ(login().findChild<QPushButton*>(QStringLiteral("SSCommand1"))->text(),
              QStringLiteral("&Continue"));
    EXPECT_EQ(login().findChild<QLabel*>(QStringLiteral("Label2"))->text(), QStringLiteral("User"));
    // The login dialog, already open, is re-captioned in place rather than reopened.
    EXPECT_TRUE(login().windowTitle().endsWith(app::txt(354)));
    EXPECT_TRUE(main->titleScreen()
                    ->findChild<QLabel*>(QStringLiteral("lblVersion"))
                    ->text()
                    .startsWith(QStringLiteral("version ")));

    // Item names follow the language in force, so index 3 is now labelled "German".
    emit languages->activated(3); // "German", named in English now
    EXPECT_EQ(captionOf(*main, "mnuKonec"), QStringLiteral("Programm beenden"));
    // The stored value changes with each choice; the test only checks it differs per language.
    EXPECT_EQ(settings->value(app::SettingKey::Language), QStringLiteral("9000"));

    // The next start speaks German from the beginning.
    main.reset();
    // The in-process language is forced back to Czech, so only the stored setting can make the new
    // window start in German.
    app::setCurrentLanguage(app::lang::Czech);
    startMainWindow();
    EXPECT_EQ(captionOf(*main, "mnuKonec"), QStringLiteral("Programm beenden"));
}

// The combo and its open list show every language's name whole, in every language.
TEST_F(MainWindowTest, LanguageListShowsEveryNameWhole)
{
    startMainWindow();
    // The language list is enabled only while no other window is open, so the login dialog is
    // hidden first.
    login().hide();
    auto* languages = main->findChild<QComboBox*>(QStringLiteral("cmbJazyk"));
    QTest::qWait(600); // the list is offered once the timer has looked at the open windows
    for (int index = 0; index < languages->count(); ++index) {
        emit languages->activated(index);
        QApplication::processEvents();
        const std::string language = languages->currentText().toStdString();
        // The closed combo must be at least as wide as it asks to be, in every language.
        EXPECT_GE(languages->width(), languages->sizeHint().width()) << language;
        // The popup is opened so its view has a real viewport width to compare against.
        languages->showPopup();
        QApplication::processEvents();
        QAbstractItemView* list = languages->view();
        for (int row = 0; row < languages->count(); ++row) {
            const QModelIndex item = list->model()->index(row, 0);
            // Each row's natural width must fit the popup's viewport; a narrower viewport means
            // the name is cut.
            EXPECT_GE(list->viewport()->width(), list->sizeHintForIndex(item).width())
                << language << ": " << item.data().toString().toStdString() << " is cut";
        }
        languages->hidePopup();
    }
    // Restores the global language so later tests start in Czech.
    app::setCurrentLanguage(app::lang::Czech);
}

TEST_F(MainWindowTest, LanguageListIsOnlyOfferedWhileNoOtherWindowIsOpen)
{
    startMainWindow();
    login().hide(); // only the main window and its title screen
    auto* languages = main->findChild<QComboBox*>(QStringLiteral("cmbJazyk"));
    QTest::qWait(600);
    EXPECT_TRUE(languages->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuNovePrihlaseni"))->isEnabled());
    // The Služby menu is the opposite case: it is offered only while a window is open.
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuSluzby"))->isEnabled());
    EXPECT_TRUE(languages->toolTip().isEmpty());

    // Any MDI child counts as an open window; a plain label is enough.
    auto* child = main->mdiArea()->addSubWindow(new QLabel(QStringLiteral("okno")));
    child->show();
    // Availability is updated by the timer, not by the subwindow's arrival, so the checks wait for
    // a tick.
    QTest::qWait(600);
    EXPECT_FALSE(languages->isEnabled());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuNovePrihlaseni"))->isEnabled());
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuSluzby"))->isEnabled());
    // Greyed out, the list says why.
    EXPECT_EQ(languages->toolTip(), app::txt(2620));
    EXPECT_TRUE(languages->toolTip().startsWith(QStringLiteral("Jazyk lze změnit")));

    child->close();
    delete child;
    QTest::qWait(600);
    EXPECT_TRUE(languages->isEnabled());
    EXPECT_TRUE(languages->toolTip().isEmpty());
}

TEST_F(MainWindowTest, ExitAsksFirstAndClosingTheWindowIsTheSameQuestion)
{
    startMainWindow();
    login().hide();

    main->activateWindow();
    // The key click reaches the window's shortcut only when it is the active window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // The seam answers the next message box without showing it; Cancel stands for "No".
    MessageBoxSeam::setNextAnswer(app::answer::Cancel); // "Ne"
    // However long the main caption (database and server), the question is titled with the
    // program's name and stays a small box.
    main->setWindowTitle(app::txt(100) + QStringLiteral(" - Databáze ocelí a litin - ") +
                         QString(60, QLatin1Char('x')));
    int boxWidth = 0;
    // The inspector sees the box before it is answered, so its size hint can be read.
    MessageBoxSeam::setInspector([&boxWidth](QDialog& box) { boxWidth = box.sizeHint().width(); });
    // Ctrl+K is the key of mnuKonec; the same question must come from the menu key, the window
    // close and the toolbar button.
    QTest::keyClick(main.get(), Qt::Key_K, Qt::ControlModifier);
    MessageBoxSeam::setInspector({});
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(MessageBoxSeam::shown().first().text, app::txt(509));
    EXPECT_EQ(MessageBoxSeam::shown().first().style, 8);
    EXPECT_EQ(MessageBoxSeam::shown().first().caption, app::txt(100));
    EXPECT_LT(boxWidth, 500);
    // endedWith stays empty while the program has not ended.
    EXPECT_FALSE(endedWith.has_value());
    EXPECT_TRUE(main->isVisible());

    // The window manager's close goes through the same question.
    MessageBoxSeam::clearShown();
    MessageBoxSeam::setNextAnswer(app::answer::Cancel);
    // close() returns false because the close event is refused after a No answer.
    EXPECT_FALSE(main->close());
    QTest::qWait(50);
    EXPECT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_TRUE(main->isVisible());
    EXPECT_FALSE(endedWith.has_value());

    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    // The button's widget is clicked, not its action triggered, so the toolbar path is exercised
    // as a user would use it.
    QTest::mouseClick(main->findChild<QToolBar*>(QStringLiteral("Toolbar1"))
                          ->widgetForAction(main->toolbarButton(QStringLiteral("tlbKonec"))),
                      Qt::LeftButton);
    ASSERT_TRUE(endedWith.has_value());
    // An accepted exit ends with code 0 and hides the window.
    EXPECT_EQ(*endedWith, 0);
    EXPECT_FALSE(main->isVisible());
}

TEST_F(MainWindowTest, WindowPositionIsStoredOnlyWhenPositionsAreKept)
{
    // The value "1" turns on keeping window positions; sync writes it so the new window reads it.
    settings->setValue(app::SettingKey::Position, QStringLiteral("1"));
    settings->sync();
    startMainWindow();
    login().hide();
    main->showNormal();
    main->move(120, 90);
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    // Konec with Yes answered goes through the normal exit, which is where the position is stored.
    main->Konec();
    // Each coordinate is stored scaled by 15: 120 → 1800 and 90 → 1350.
    EXPECT_EQ(settings->formPosition(QStringLiteral("mdiBREX")), QStringLiteral("1800,1350"));

    main.reset();
    startMainWindow();
    EXPECT_FALSE(main->isMaximized());
    // A fresh window reads the stored text back, divides by 15 and lands at 120,90 in normal
    // state.
    EXPECT_EQ(main->pos(), QPoint(120, 90));
}

TEST_F(MainWindowTest, SecondStartIsRefusedAndLeavesTheFirstAlone)
{
    ShellEnvironment env = environment();
    // The first instance takes the data folder's single-instance lock and keeps it until
    // destroyed.
    auto first = std::make_unique<app::SingleInstance>(env.dataFolder);
    ASSERT_TRUE(first->tryAcquire());

    ShellStartup second(env);
    // A start with the same data folder finds the lock held, refuses, and says so in one message.
    EXPECT_FALSE(second.start());
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(MessageBoxSeam::shown().first().text, app::txt(421));
    EXPECT_EQ(MessageBoxSeam::shown().first().style, 1);
    // A refused start builds no main window and does not disturb the first instance's lock.
    EXPECT_EQ(second.mainWindow(), nullptr);
    EXPECT_TRUE(first->isHeld());

    // Once the first has gone, a start goes through.
    MessageBoxSeam::clearShown();
    // Destroying the first instance releases the lock, so a later start succeeds without any
    // message.
    first.reset();
    ShellStartup third(env);
    EXPECT_TRUE(third.start());
    EXPECT_TRUE(MessageBoxSeam::shown().isEmpty());
    ASSERT_NE(third.mainWindow(), nullptr);
    EXPECT_TRUE(third.mainWindow()->loginDialog()->isVisible());
}

// A data folder that cannot be written (simulated by names in it taken by plain files, or by a
// file where the folder should be): the program starts all the same and says in one message
// what it cannot do.
TEST_F(MainWindowTest, ADataFolderThatCannotBeWrittenIsSaidOnceAndTheProgramStarts)
{
    ShellEnvironment env = environment();
    // Plain files take the names Temp and Print in the data folder, so folders of those names
    // cannot be made.
    for (const char* place : {"Temp", "Print"}) {
        QFile file(QDir(env.dataFolder).filePath(QLatin1String(place)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ShellStartup partly(env);
    EXPECT_TRUE(partly.start());
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    const QString said = MessageBoxSeam::shown().first().text;
    // The message is put together from one text per failure: two of the texts 2951–2956 must be in
    // it and two must not, so only what failed is named.
    EXPECT_TRUE(said.contains(app::txt(2951))) << said.toStdString();
    EXPECT_TRUE(said.contains(app::txt(2953))) << said.toStdString();
    EXPECT_FALSE(said.contains(app::txt(2952))) << said.toStdString();
    EXPECT_FALSE(said.contains(app::txt(2956))) << said.toStdString();
    ASSERT_NE(partly.mainWindow(), nullptr);
    EXPECT_TRUE(partly.mainWindow()->loginDialog()->isVisible());
}

TEST_F(MainWindowTest, ADataFolderThatCannotBeMadeDoesNotPassForASecondStart)
{
    ShellEnvironment env = environment();
    // The folder is removed and a file put at its path, so nothing inside it can be made.
    QDir(env.dataFolder).removeRecursively();
    {
        QFile file(env.dataFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ShellStartup unwritable(env);
    EXPECT_TRUE(unwritable.start());
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    const QString said = MessageBoxSeam::shown().first().text;
    // A lock that cannot be made is not taken for a running first instance, so the second-start
    // text must not appear.
    EXPECT_NE(said, app::txt(421));
    // All six texts 2951 to 2956 must appear, since none of the places inside can be made.
    for (int text = 2951; text <= 2956; ++text)
        EXPECT_TRUE(said.contains(app::txt(text))) << text << "\n" << said.toStdString();
    // The program still starts and builds its window.
    EXPECT_NE(unwritable.mainWindow(), nullptr);
}

// F1 shows the guide in the program's own window (no browser needed), in the language in use,
// with its chapters and a search; a second request reuses the window.
TEST_F(MainWindowTest, HelpOpensTheGuideInTheLanguageInUse)
{
    startMainWindow();
    login().hide();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
    // F1 is the key of the help item; the window is active first so the key reaches it.
    QTest::keyClick(main.get(), Qt::Key_F1);
    auto* help = main->findChild<gui::HelpWindow*>(QStringLiteral("HelpWindow"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The window fits the screen, however small the screen or large its scale.
    const QRect available = help->screen()->availableGeometry();
    EXPECT_LE(help->width(), available.width());
    EXPECT_LE(help->height(), available.height());
    guitest::saveScreenshot(*help, QStringLiteral("HelpWindow_cs"));
    // The guides sit in BrexHelp under the data folder, one HTML file per language code.
    const QString guide = environment().dataFolder + QStringLiteral("/BrexHelp/");
    EXPECT_EQ(help->browser()->source().toLocalFile(), guide + QStringLiteral("cs.html"));
    EXPECT_GE(help->chapters()->count(), 5);
    EXPECT_EQ(help->chapters()->item(0)->text(), QStringLiteral("Spuštění programu"));
    // findNext returns whether the words were found, which the search is checked by both ways.
    EXPECT_TRUE(help->findNext(QStringLiteral("Přihlášení")));
    EXPECT_FALSE(help->findNext(QStringLiteral("no such words in the guide")));

    // Index 3 is German; the guide must follow the language without reopening.
    emit main->findChild<QComboBox*>(QStringLiteral("cmbJazyk"))->activated(3);
    main->menuItem(QStringLiteral("mnuNapoveda"))->trigger();
    // The menu item opens the help too, and a second request reuses the one existing window.
    EXPECT_EQ(main->findChildren<gui::HelpWindow*>().size(), 1);
    EXPECT_EQ(help->browser()->source().toLocalFile(), guide + QStringLiteral("de.html"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("BREX 32 Hilfe"));
    EXPECT_TRUE(QFileInfo::exists(guide + QStringLiteral("de.html")));
}

// The dialogs of the Servis and Nápověda menus as the program will install them.
class RecordingLauncher : public DialogLauncher
{
public:
    // Each override records a tag instead of opening a dialog, so the test can check which dialogs
    // were asked for and in what order.
    void showSettings(MdiBrex&) override { shown << QStringLiteral("settings"); }
    void showConnectedWorkstations(MdiBrex&) override { shown << QStringLiteral("workstations"); }
    void showAbout(MdiBrex&) override { shown << QStringLiteral("about"); }
    QStringList shown;
};

TEST_F(MainWindowTest, ServiceDialogsAreOfferedOnceTheirLauncherIsThere)
{
    startMainWindow();
    login().hide();
    QAction* settingsItem = main->menuItem(QStringLiteral("mnuNastaveni"));
    QAction* about = main->menuItem(QStringLiteral("mnuOAplikaci"));
    EXPECT_FALSE(settingsItem->isEnabled());
    EXPECT_FALSE(about->isEnabled());

    RecordingLauncher launcher;
    // Setting a launcher enables the items at once; without one they stay disabled.
    main->setDialogLauncher(&launcher);
    EXPECT_TRUE(settingsItem->isEnabled());
    EXPECT_TRUE(about->isEnabled());
    // Connected workstations need a database as well.
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuPrihlaseniUzivatele"))->isEnabled());
    // Triggering the items reaches the launcher in the order triggered.
    settingsItem->trigger();
    about->trigger();
    EXPECT_EQ(launcher.shown, (QStringList{QStringLiteral("settings"), QStringLiteral("about")}));
    // The launcher lives on the stack, so it is removed from the window before it goes out of
    // scope.
    main->setDialogLauncher(nullptr);
}

// A result window as later windows will be: it records what the main window asks of it. It has
// no command set: the operations of one reach the real windows (CommandTableTest).
class RecordingWindow : public QWidget, public ResultWindow
{
public:
    // The offered list holds the command names the window claims through offers(); anything else
    // the main window must not send.
    RecordingWindow(app::WindowKind kind, QStringList offered)
        : m_kind(kind), m_offered(std::move(offered))
    {
    }
    QWidget* widget() override { return this; }
    app::WindowKind kind() const override { return m_kind; }
    // The main window asks this before dispatching a menu command to the active result window.
    bool offers(const QString& command) const override { return m_offered.contains(command); }

    // Each call is recorded with its argument, so on/off and option names can be checked.
    void ToggleFind(bool on) override { calls << QStringLiteral("ToggleFind %1").arg(on); }
    void SetrX() override { calls << QStringLiteral("SetrX"); }
    void Dotazy() override { calls << QStringLiteral("Dotazy"); }
    void releaseQueryButton() override { calls << QStringLiteral("releaseQueryButton"); }
    void Oprava() override { calls << QStringLiteral("Oprava"); }
    void chooseExportOption(const QString& option) override
    {
        calls << QStringLiteral("option ") + option;
    }
    void Export() override { calls << QStringLiteral("Export"); }

    QStringList calls;

private:
    app::WindowKind m_kind;
    QStringList m_offered;
};

TEST_F(MainWindowTest, MenuCommandsReachTheActiveResultWindowByName)
{
    startMainWindow();
    login().hide();
    // The offered names leave out the sort, so mnuSetr must reach nothing.
    auto* window = new RecordingWindow(app::WindowKind::FoundStandards,
                                       {QStringLiteral("ToggleFind"), QStringLiteral("Dotazy"),
                                        QStringLiteral("Oprava"), QStringLiteral("Export"),
                                        QStringLiteral("OzVse")});
    QMdiSubWindow* child = main->mdiArea()->addSubWindow(window);
    child->show();
    main->mdiArea()->setActiveSubWindow(child);
    // The new subwindow must be found as the active result window before any command is sent.
    ASSERT_EQ(main->activeResultWindow(), window);
    auto run = [&](const char* item) { main->menuItem(QLatin1String(item))->trigger(); };

    // The window kind is set by hand to match the window, which was added directly rather than
    // opened by a menu command.
    main->state().frm = app::WindowKind::FoundStandards;
    run("mnuVyhl"); // unchecked: find mode on
    main->menuItem(QStringLiteral("mnuVyhl"))->setChecked(true);
    run("mnuVyhl"); // checked: off
    run("mnuSetr"); // the window has no sort: nothing happens
    run("mnuDotaz");
    // With fDotazy true the query information counts as open, so the second mnuDotaz releases the
    // query button instead of calling Dotazy again.
    main->state().fDotazy = true;
    main->menuItem(QStringLiteral("mnuDotaz"))->setChecked(true);
    run("mnuDotaz"); // a second F2 closes the query information
    main->state().fDotazy = false;
    run("mnuOprava");
    // The RTF item makes two calls in order: it picks the option "optRTF", then exports.
    run("mnuRTF");
    run("mnuOzVse"); // an operation of a command set the window does not have: nothing
    // tlbKonec is not a display key, so clicking it records nothing in the window.
    main->Klikni(QStringLiteral("tlbKonec")); // not a display key

    EXPECT_EQ(window->calls,
              (QStringList{QStringLiteral("ToggleFind 1"), QStringLiteral("ToggleFind 0"),
                           QStringLiteral("Dotazy"), QStringLiteral("releaseQueryButton"),
                           QStringLiteral("Oprava"), QStringLiteral("option optRTF"),
                           QStringLiteral("Export")}));
    // The window sets the check mark itself; the menu's own toggle does not stand.
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuVyhl"))->isChecked());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuDotaz"))->isChecked());

    // mnuKon closes the active result window; the short wait lets the closed subwindow be removed
    // from the area's list.
    run("mnuKon");
    QTest::qWait(10);
    EXPECT_TRUE(main->mdiArea()->subWindowList().isEmpty());
}

TEST_F(MainWindowTest, RightClickOnTheEmptyAreaOffersTheFunctionMenu)
{
    startMainWindow();
    login().hide();
    QWidget* area = main->mdiArea()->viewport();
    QMenu* functions = main->menu(QStringLiteral("mnuFunkce"));
    // The timer shuts the menu 100 ms later, so the test can see it open after the click and
    // closed after the wait.
    QTimer::singleShot(100, functions, &QMenu::close);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(5, 5),
                            area->mapToGlobal(QPoint(5, 5)));
    // sendEvent delivers the right click to the viewport synchronously, so the menu is already
    // shown when it returns.
    QCoreApplication::sendEvent(area, &click);
    EXPECT_TRUE(functions->isVisible());
    QTest::qWait(150);
    EXPECT_FALSE(functions->isVisible());
}

} // namespace
} // namespace guitest
