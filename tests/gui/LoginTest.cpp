// The login and the choice of database, driven through the real login dialog and title screen
// against a scratch server of each backend.

#include "ShellFixture.h"
#include "support/QtPrinting.h"

#include "app/FrmTitulek.h"
#include "app/MessageStyles.h"
#include "app/StoredPasswords.h"
#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "shell/ShellCaptions.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>

#include <functional>

namespace guitest
{
namespace
{

using Kind = ShownMessage::Kind;

class LoginTest : public ShellBothBackends
{
protected:
    // Reads whether the menu item with this object name is enabled; main must already exist, so
    // this is only called after startMainWindow.
    bool enabled(const char* item) { return main->menuItem(QLatin1String(item))->isEnabled(); }
    QPushButton* titleButton(const char* name)
    {
        // findChild searches the title screen's children by object name; callers go straight on to
        // isVisible or isEnabled, so the name must be one the title screen really has.
        return main->titleScreen()->findChild<QPushButton*>(QLatin1String(name));
    }
    // Gives the main window the windows of the Funkce menu, as the program will.
    void installOpeners()
    {
        // Each opener appends its window kind to opened instead of showing a window, so a test can
        // assert which window a login or a country pick would have opened; w is captured by value
        // so each opener records its own kind.
        for (OpenedWindow w : {OpenedWindow::GradeTable, OpenedWindow::SearchByDesignation,
                               OpenedWindow::MechanicalProperties})
            main->setWindowOpener(w, [this, w] { opened << w; });
    }
    // The country list of a main window logged in to a ferrous database, its windows
    // recorded instead of opened; null when the login failed.
    QComboBox* countryListAfterLogin()
    {
        // Only the ferrous database is made, so the login connects at once without waiting on the
        // title screen. The openers are installed before logIn because a login can itself open a
        // window, as RunSettingOpensTheGradeTableOfAllCountries shows.
        createDatabases(*server, {QStringLiteral("BREX32_Z")});
        startMainWindow(server->params().databasePrefix);
        installOpeners();
        logIn(server->params());
        // Null is returned rather than asserted, because gtest's ASSERT macros only work in
        // functions returning void; callers check the result with ASSERT_NE.
        if (!main->session().isConnected())
            return nullptr;
        return main->findChild<QComboBox*>(QStringLiteral("cmbZeme"));
    }
    // Windows the openers would have opened, in call order; tests that reuse it clear it
    // themselves.
    QList<OpenedWindow> opened;
};

// With a single database on the server, the login connects to it straight away and no title-screen
// choice is offered.
TEST_P(LoginTest, OneDatabaseConnectsStraightAway)
{
    createDatabases(*server, {QStringLiteral("BREX32_NZ")});
    startMainWindow(server->params().databasePrefix);
    installOpeners();
    EXPECT_FALSE(enabled("mnuVsechnyZnacky")); // nothing before a database is open
    logIn(server->params());

    // On failure the texts of every message box shown are joined with '|' so the report says why
    // the connection failed.
    ASSERT_TRUE(main->session().isConnected()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(MessageBoxSeam::shown().isEmpty());
    EXPECT_FALSE(login().isVisible());
    // Databaze reports which databases the login found; with only BREX32_NZ present it is
    // NonFerrous.
    EXPECT_EQ(main->Databaze(), data::DatabaseChoice::NonFerrous);
    EXPECT_EQ(main->windowTitle(), app::mainWindowCaption(data::DatabaseChoice::NonFerrous,
                                                          serverText(server->params())));
    // txt(529) is also the caption of the non-ferrous title button in the next test, so the title
    // names the database in use.
    EXPECT_TRUE(main->windowTitle().contains(app::txt(529)));
    // No choice to offer; the database's functions are there, the Czech properties are not.
    EXPECT_FALSE(titleButton("cmdBREX_Z")->isVisible());
    EXPECT_FALSE(titleButton("cmdBREX_N")->isVisible());
    EXPECT_TRUE(enabled("mnuVsechnyZnacky"));
    EXPECT_TRUE(enabled("mnuHledat"));
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuMechVlast"))->isVisible());
    EXPECT_TRUE(main->findChild<QComboBox*>(QStringLiteral("cmbZeme"))->isVisible());
    // 26 countries of the non-ferrous database and "< Výběr >".
    EXPECT_EQ(main->findChild<QComboBox*>(QStringLiteral("cmbZeme"))->count(), 27);

    // The login is kept: server and user in the settings, the password in the keyring only.
    EXPECT_EQ(settings->value(app::SettingKey::Server), serverText(server->params()));
    // The password is read back through the password store, which is where it is kept.
    EXPECT_EQ(app::loadLoginPassword(passwords).password, server->params().password);
    // The settings are synced before the ini file is opened directly, so the check below sees what
    // is really on disk.
    settings->sync();
    // The ini-file check only runs when the password is not empty.
    if (!server->params().password.isEmpty()) {
        QFile ini(settings->folder() + QStringLiteral("/BREX 32.ini"));
        ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
        EXPECT_FALSE(ini.readAll().contains(server->params().password.toUtf8()));
    }
}

// With both databases present, the login ends on the title screen with nothing connected until one
// of its two buttons is clicked.
TEST_P(LoginTest, BothDatabasesWaitForTheChoiceOnTheTitleScreen)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z"), QStringLiteral("BREX32_NZ")});
    startMainWindow(server->params().databasePrefix);
    installOpeners();
    logIn(server->params());

    EXPECT_TRUE(MessageBoxSeam::shown().isEmpty())
        << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(login().isVisible());
    EXPECT_EQ(main->Databaze(), data::DatabaseChoice::Both);
    EXPECT_FALSE(main->session().isConnected());
    QPushButton* ferrous = titleButton("cmdBREX_Z");
    QPushButton* nonFerrous = titleButton("cmdBREX_N");
    ASSERT_TRUE(ferrous->isVisible());
    ASSERT_TRUE(nonFerrous->isVisible());
    EXPECT_EQ(ferrous->text(), app::txt(528));
    EXPECT_EQ(nonFerrous->text(), app::txt(529));
    // Every function that needs an open database stays disabled while the choice is pending; the
    // item name is streamed so a failure names the item.
    for (const char* item : {"mnuVsechnyZnacky", "mnuHledat", "mnuEkvivalenty", "mnuMechVlast",
                             "mnuAktual", "mnuPrihlaseniUzivatele"})
        EXPECT_FALSE(enabled(item)) << item;
    EXPECT_FALSE(main->toolbarButton(QStringLiteral("tlbZkusmo"))->isEnabled());
    EXPECT_FALSE(main->findChild<QComboBox*>(QStringLiteral("cmbZeme"))->isVisible());

    // A click on the ferrous button makes the connection to BREX32_Z.
    QTest::mouseClick(ferrous, Qt::LeftButton);
    ASSERT_TRUE(main->session().isConnected()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main->session().Databaze(), QStringLiteral("BREX32_Z"));
    // The button of the database in use is disabled and the other stays enabled, which is how the
    // user switches later on.
    EXPECT_FALSE(ferrous->isEnabled());
    EXPECT_TRUE(nonFerrous->isEnabled());
    EXPECT_TRUE(enabled("mnuVsechnyZnacky"));
    EXPECT_TRUE(enabled("mnuHledat"));
    EXPECT_TRUE(enabled("mnuMechVlast")); // Czech properties come with the ferrous data
    EXPECT_TRUE(main->toolbarButton(QStringLiteral("tlbZkusmo"))->isEnabled());
    EXPECT_TRUE(main->windowTitle().contains(app::txt(528)));
    // 31 entries in the ferrous list, four more than the 27 of the non-ferrous one.
    EXPECT_EQ(main->findChild<QComboBox*>(QStringLiteral("cmbZeme"))->count(), 31);
    // The choice is remembered in the Prg setting: "_Z" after the ferrous database, "NZ" after the
    // non-ferrous one.
    EXPECT_EQ(settings->value(app::SettingKey::Prg), QStringLiteral("_Z"));

    // The other database: the connection is made again, to it.
    QTest::mouseClick(nonFerrous, Qt::LeftButton);
    ASSERT_TRUE(main->session().isConnected()) << shownTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(main->session().Databaze(), QStringLiteral("BREX32_NZ"));
    EXPECT_TRUE(ferrous->isEnabled());
    EXPECT_FALSE(nonFerrous->isEnabled());
    EXPECT_TRUE(main->windowTitle().contains(app::txt(529)));
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuMechVlast"))->isVisible());
    EXPECT_EQ(settings->value(app::SettingKey::Prg), QStringLiteral("NZ"));
    // The non-ferrous database now holds this workstation.
    auto nonFerrousDb = server->connect(QStringLiteral("BREX32_NZ"));
    // Exactly one row for this host: switching databases registers the workstation in the database
    // now in use.
    EXPECT_EQ(nonFerrousDb
                  ->scalar(QStringLiteral("SELECT COUNT(*) FROM Prihlaseni WHERE HostName = ?"),
                           {computerName})
                  .toInt(),
              1);
}

TEST_P(LoginTest, ServerThatCannotBeReachedSendsBackToTheServerField)
{
    // The SQLite backend takes a folder path, so a folder that does not exist serves as an
    // unreachable server; other backends get port 1 on the loopback address.
    const QString nowhere = GetParam() == db::Backend::Sqlite
                                ? folder.filePath(QStringLiteral("no-such-folder"))
                                : QStringLiteral("127.0.0.1:1");
    startMainWindow(server->params().databasePrefix);
    logIn(nowhere, QStringLiteral("brex"), QStringLiteral("x"));

    // The program's own message comes first and the server's error text second; only these two are
    // checked, so any that follow are not tested.
    ASSERT_GE(MessageBoxSeam::shown().size(), 2);
    const ShownMessage first = MessageBoxSeam::shown().at(0);
    EXPECT_EQ(first.text, app::txt(647));
    EXPECT_EQ(first.caption, app::txt(648));
    EXPECT_EQ(MessageBoxSeam::shown().at(1).kind, Kind::Plain); // the server's own words
    EXPECT_FALSE(MessageBoxSeam::shown().at(1).text.isEmpty());
    EXPECT_FALSE(main->session().isConnected());
    EXPECT_TRUE(login().isVisible());
    EXPECT_EQ(login().focusWidget(), login().findChild<QLineEdit*>(QStringLiteral("txtServer")));
    // SSCommand1 is the button that starts a login (EmptyServerOffersTheDemonstrationDatabases
    // clicks it to retry); it is enabled again so the user can try once more.
    EXPECT_TRUE(login().findChild<QPushButton*>(QStringLiteral("SSCommand1"))->isEnabled());
}

TEST_P(LoginTest, EmptyServerOffersTheDemonstrationDatabases)
{
    // Nothing on the server yet.
    int created = 0;
    // The hook captures created by reference and the scratch server by raw pointer; both live
    // through the logins of this test.
    testsupport::ScratchServer* target = server.get();
    ShellEnvironment env = environment(server->params().databasePrefix);
    // Replaces the making of demonstration databases: it counts its calls, checks it was given the
    // scratch server's backend, makes only BREX32_Z and reports success.
    env.createDemoDatabases = [&created, target](const db::ConnectionParams& where) {
        ++created;
        EXPECT_EQ(where.backend, target->params().backend);
        createDatabases(*target, {QStringLiteral("BREX32_Z")});
        return app::DemoCreation{true, {}};
    };
    // The main window is built directly from env rather than through startMainWindow, so the
    // changed demo hook is the one it uses.
    main = std::make_unique<MdiBrex>(env);
    main->startUp();

    // First "No": then "Yes, another server" leads back to the dialog.
    MessageBoxSeam::setNextAnswer(app::answer::Cancel);
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    logIn(server->params());
    // Exactly two messages, in this order; the Cancel means the hook was never called.
    ASSERT_EQ(shownTexts(), (QStringList{app::txt(669), app::txt(672)}));
    EXPECT_EQ(created, 0);
    EXPECT_TRUE(login().isVisible());
    EXPECT_FALSE(main->session().isConnected());

    // "Yes": the databases are made and the login goes on into them.
    MessageBoxSeam::clearShown();
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    // The dialog still holds the server, user and password, so the click repeats the same login.
    QTest::mouseClick(login().findChild<QPushButton*>(QStringLiteral("SSCommand1")),
                      Qt::LeftButton);
    EXPECT_EQ(created, 1);
    EXPECT_EQ(shownTexts(), QStringList{app::txt(669)});
    ASSERT_TRUE(main->session().isConnected());
    // Ferrous, because the hook made only BREX32_Z.
    EXPECT_EQ(main->Databaze(), data::DatabaseChoice::Ferrous);
    EXPECT_FALSE(login().isVisible());
}

// The default environment has no way to create the demonstration databases, so only one question
// is asked.
TEST_P(LoginTest, EmptyServerWithoutTheMeansToFillItOnlyOffersAnotherServer)
{
    startMainWindow(server->params().databasePrefix);
    MessageBoxSeam::setNextAnswer(app::answer::Cancel); // no other server: the program ends
    logIn(server->params());
    EXPECT_EQ(shownTexts(), QStringList{app::txt(672)});
    // endedWith holds the exit code the program ended with: 0 here, 1 when a newer program is in
    // use.
    ASSERT_TRUE(endedWith.has_value());
    EXPECT_EQ(*endedWith, 0);
}

TEST_P(LoginTest, NewerProgramInUseEndsThisOne)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z")});
    {
        auto c = server->connect(QStringLiteral("BREX32_Z"));
        // The ver table is made first so the insert below has somewhere to go.
        data::schema::ensureVersionTable(*c);
        // A version the test treats as newer than this program.
        c->execute(QStringLiteral("INSERT INTO ver (ver) VALUES ('32.7.1')"));
    }
    startMainWindow(server->params().databasePrefix);
    logIn(server->params());

    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    const ShownMessage warning = MessageBoxSeam::shown().first();
    EXPECT_EQ(warning.kind, Kind::Warning);
    // The found version is appended to the message text, followed by a full stop.
    EXPECT_EQ(warning.text, app::txt(2177) + QStringLiteral("32.7.1."));
    EXPECT_EQ(warning.caption, app::txt(100));
    ASSERT_TRUE(endedWith.has_value());
    // The program ends with exit code 1 and does not stay connected.
    EXPECT_EQ(*endedWith, 1);
    EXPECT_FALSE(main->session().isConnected());
}

TEST_P(LoginTest, WorkstationLoggedInTooOftenIsRefused)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z")});
    // Three copies of the program already work from this computer.
    std::vector<std::unique_ptr<app::Session>> others;
    // Three sessions with the same program name and computer name each connect; an empty optional
    // from PripojDatabazi means success, so each must get in.
    for (int i = 0; i < 3; ++i) {
        app::SessionConfig config;
        config.identity = {QStringLiteral("BREX 32"), computerName};
        config.programVersion = QStringLiteral("32.5.0");
        // The other sessions get their own data folder, apart from the main window's.
        config.dataFolder = folder.filePath(QStringLiteral("others"));
        others.push_back(std::make_unique<app::Session>(config));
        ASSERT_FALSE(others.back()
                         ->PripojDatabazi(server->params(), QStringLiteral("BREX32_Z"))
                         .has_value());
    }
    startMainWindow(server->params().databasePrefix);
    logIn(server->params());

    // The main window's login is then refused with two messages, in this order.
    EXPECT_EQ(shownTexts(), (QStringList{app::txt(651), app::txt(381)}));
    EXPECT_FALSE(main->session().isConnected());
    EXPECT_TRUE(login().isVisible());
    // Focus goes back to the server field so another server can be entered.
    EXPECT_EQ(login().focusWidget(), login().findChild<QLineEdit*>(QStringLiteral("txtServer")));
}

TEST_P(LoginTest, RunningUpdateOnAnotherComputerKeepsTheDialogOpen)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z")});
    app::SessionConfig config;
    // A different host name keeps the updating session from counting as this workstation.
    config.identity = {QStringLiteral("BREX 32"), computerName + QStringLiteral("-updating")};
    config.programVersion = QStringLiteral("32.5.0");
    config.dataFolder = folder.filePath(QStringLiteral("others"));
    app::Session updating(config);
    ASSERT_FALSE(updating.PripojDatabazi(server->params(), QStringLiteral("BREX32_Z")).has_value());
    // A table named A13_Start, made by another computer, is what this test expects the login to
    // take as an update in progress.
    updating.cnCon().execute(QStringLiteral("CREATE TABLE A13_Start (x integer)"));

    startMainWindow(server->params().databasePrefix);
    logIn(server->params());

    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_EQ(MessageBoxSeam::shown().first().text, app::txt(665));
    EXPECT_EQ(MessageBoxSeam::shown().first().caption, app::txt(100));
    EXPECT_FALSE(main->session().isConnected());
    EXPECT_TRUE(login().isVisible());
    // The program does not end; the user can wait and log in again from the dialog.
    EXPECT_FALSE(endedWith.has_value());
}

TEST_P(LoginTest, ExitSignsTheWorkstationOffAndNewLoginStartsAgain)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z")});
    startMainWindow(server->params().databasePrefix);
    installOpeners();
    logIn(server->params());
    ASSERT_TRUE(main->session().isConnected());
    auto db = server->connect(QStringLiteral("BREX32_Z"));
    const QString countRows = QStringLiteral("SELECT COUNT(*) FROM Prihlaseni WHERE HostName = ?");
    // After the login the workstation has exactly one row in Prihlaseni.
    EXPECT_EQ(db->scalar(countRows, {computerName}).toInt(), 1);

    // A new login leaves the database and asks again; the menus wait for it. The item is
    // offered from the first tick of the timer that sees no other window.
    ASSERT_TRUE(QTest::qWaitFor([this] { return enabled("mnuNovePrihlaseni"); }));
    // A new login disconnects, shows the dialog and disables the database functions until the next
    // login succeeds.
    main->menuItem(QStringLiteral("mnuNovePrihlaseni"))->trigger();
    EXPECT_FALSE(main->session().isConnected());
    EXPECT_TRUE(login().isVisible());
    EXPECT_FALSE(enabled("mnuVsechnyZnacky"));
    logIn(server->params());
    ASSERT_TRUE(main->session().isConnected());
    EXPECT_TRUE(enabled("mnuVsechnyZnacky"));
    // Still one row: logging in again reuses the workstation's entry instead of adding another.
    EXPECT_EQ(db->scalar(countRows, {computerName}).toInt(), 1); // the same workstation

    // A row in oznacen for the session's user, so the exit can be seen clearing it.
    db->execute(QStringLiteral("INSERT INTO oznacen (key_int, userid, frm, nazevtab, ozn) "
                               "VALUES (1, ?, 1, 'pracovni', 1)"),
                {main->session().Uzivatel()});
    // Yes answers the question that mnuKonec asks before ending.
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    main->menuItem(QStringLiteral("mnuKonec"))->trigger();
    ASSERT_TRUE(endedWith.has_value());
    EXPECT_FALSE(main->session().isConnected());
    // Ending the program removes the workstation's row and the user's oznacen rows.
    EXPECT_EQ(db->scalar(countRows, {computerName}).toInt(), 0);
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen")).toInt(), 0);
}

TEST_P(LoginTest, RunSettingOpensTheGradeTableOfAllCountries)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z")});
    // With Run set to "1", a successful login goes straight on to a window.
    settings->setValue(app::SettingKey::Run, QStringLiteral("1"));
    startMainWindow(server->params().databasePrefix);
    installOpeners();
    bool chooseCountries = true;
    // The grade-table opener is replaced to read fCombo at the moment of opening; chooseCountries
    // starts true, so the check below passes only if the opener ran and read false.
    main->setWindowOpener(OpenedWindow::GradeTable, [&] {
        opened << OpenedWindow::GradeTable;
        chooseCountries = main->state().fCombo;
    });
    logIn(server->params());
    ASSERT_TRUE(main->session().isConnected());
    EXPECT_EQ(opened, QList<OpenedWindow>{OpenedWindow::GradeTable});
    EXPECT_FALSE(chooseCountries);
    // mnuZeme(0) is checked, which this test takes to mean all countries.
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuZeme(0)"))->isChecked());
}

TEST_P(LoginTest, TitleScreenHidesTheChoiceWhileAnotherWindowIsOpen)
{
    createDatabases(*server, {QStringLiteral("BREX32_Z"), QStringLiteral("BREX32_NZ")});
    startMainWindow(server->params().databasePrefix);
    logIn(server->params());
    ASSERT_TRUE(titleButton("cmdBREX_Z")->isVisible());
    // A plain label in an MDI subwindow counts as another open window.
    QMdiSubWindow* child = main->mdiArea()->addSubWindow(new QLabel(QStringLiteral("okno")));
    child->show();
    // The title screen notices open windows on a timer, so the test waits 600 ms after each change
    // instead of checking at once.
    QTest::qWait(600);
    EXPECT_FALSE(titleButton("cmdBREX_Z")->isVisible());
    EXPECT_FALSE(titleButton("cmdBREX_N")->isVisible());
    // Deleting the subwindow takes it out of the MDI area; after the next wait both buttons come
    // back.
    delete child;
    QTest::qWait(600);
    EXPECT_TRUE(titleButton("cmdBREX_Z")->isVisible());
    EXPECT_TRUE(titleButton("cmdBREX_N")->isVisible());
}

TEST_P(LoginTest, CountryListOpensTheGradeTableOnChoiceNotWhileScrolling)
{
    QComboBox* countries = countryListAfterLogin();
    ASSERT_NE(countries, nullptr);
    ASSERT_TRUE(countries->isEnabled());

    // Two Down keys on the closed list move the current index from 0 to 2 without opening
    // anything.
    QTest::keyClick(countries, Qt::Key_Down);
    QTest::keyClick(countries, Qt::Key_Down);
    EXPECT_TRUE(opened.isEmpty()); // scrolling opens nothing
    EXPECT_EQ(countries->currentIndex(), 2);
    // Return confirms the current entry, and that opens the grade table once.
    QTest::keyClick(countries, Qt::Key_Return);
    ASSERT_EQ(opened, QList<OpenedWindow>{OpenedWindow::GradeTable});
    // fCombo stays false for a pick of one country, and the menu entry of the same index is
    // checked.
    EXPECT_FALSE(main->state().fCombo);
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuZeme(2)"))->isChecked());
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuZeme(0)"))->isChecked());
    // While the window opens, the Funkce menu and the country list are both disabled.
    EXPECT_FALSE(enabled("mnuVsechnyZnacky")); // the Funkce menu waits for the window
    EXPECT_FALSE(countries->isEnabled());

    // The last entry lets the grade table ask for the countries.
    countries->setEnabled(true);
    // activated is emitted directly for the last entry; with the ferrous list of 31 entries that
    // is index 30.
    emit countries->activated(countries->count() - 1);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_TRUE(main->state().fCombo);
    // After that pick none of mnuZeme(0) to mnuZeme(29) is checked.
    for (int i = 0; i < 30; ++i)
        EXPECT_FALSE(main->menuItem(QStringLiteral("mnuZeme(%1)").arg(i))->isChecked()) << i;
}

// Scrolling the closed list opens nothing, but a pick from the open list always does: after
// arrow keys, after the wheel, or with the list opened by Alt+Down.
TEST_P(LoginTest, CountryListOpensOnAPickFromTheOpenListAfterScrolling)
{
    QComboBox* countries = countryListAfterLogin();
    ASSERT_NE(countries, nullptr);
    QAbstractItemView* list = countries->view();
    // The same two Down keys as the test above, on the closed list.
    const auto scrollByKeys = [countries] {
        QTest::keyClick(countries, Qt::Key_Down);
        QTest::keyClick(countries, Qt::Key_Down);
    };
    const auto scrollByWheel = [countries] {
        const QPoint centre = countries->rect().center();
        // An angle delta of (0, -120) is one notch of the wheel downward, in Qt's units of eighths
        // of a degree; sendEvent delivers it before returning.
        QWheelEvent wheel(centre, countries->mapToGlobal(centre), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(countries, &wheel);
    };
    // Opens the popup and clicks the middle of row 5 in the view's viewport, where the view takes
    // mouse input.
    const auto pickByMouse = [countries, list] {
        countries->showPopup();
        const QModelIndex item = list->model()->index(5, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(item).center());
    };
    // Alt+Down opens the combo box's popup; Down and Return then move within the list and pick.
    const auto pickByAltDownEnter = [countries, list] {
        QTest::keyClick(countries, Qt::Key_Down, Qt::AltModifier);
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    };
    // Each case pairs a scroll with a pick; the last one scrolls nothing, to test the Alt+Down
    // pick alone.
    const struct {
        const char* name;
        std::function<void()> scroll;
        std::function<void()> pick;
    } cases[] = {
        {"arrows, then a mouse pick", scrollByKeys, pickByMouse},
        {"wheel, then a mouse pick", scrollByWheel, pickByMouse},
        {"arrows, then Alt+Down and Enter", scrollByKeys, pickByAltDownEnter},
        {"Alt+Down and Enter", [] {}, pickByAltDownEnter},
    };
    for (const auto& c : cases) {
        // A pick disables the list, so each case enables it again and starts from an empty record.
        countries->setEnabled(true);
        opened.clear();
        c.scroll();
        EXPECT_TRUE(opened.isEmpty()) << c.name;
        c.pick();
        // Polls up to 100 times 10 ms, about a second, because a pick from the popup can reach the
        // opener only after the click has returned.
        for (int wait = 0; wait < 100 && opened.isEmpty(); ++wait)
            QTest::qWait(10);
        EXPECT_EQ(opened, QList<OpenedWindow>{OpenedWindow::GradeTable}) << c.name;
        // The popup is closed in case it is still open, so each case starts from a closed list.
        countries->hidePopup();
    }
}

// Registers every LoginTest test once for each backend.
BREX_INSTANTIATE_BOTH_BACKENDS(LoginTest);

// A wrong password is the server's to refuse: only PostgreSQL has accounts.
class WrongPasswordTest : public ShellTest
{
};

TEST_F(WrongPasswordTest, WrongPasswordSendsBackToTheUserField)
{
    // The test makes its own PostgreSQL scratch server, apart from the fixture's.
    testsupport::ScratchServer pg(db::Backend::Postgres);
    // Without a server the test is skipped, unless BREX_TEST_PG_REQUIRED is "1", when it fails
    // with the reason instead.
    if (!pg.unavailableReason().isEmpty()) {
        if (qEnvironmentVariable("BREX_TEST_PG_REQUIRED") == QLatin1String("1"))
            FAIL() << pg.unavailableReason().toStdString();
        GTEST_SKIP() << pg.unavailableReason().toStdString();
    }
    createDatabases(pg, {QStringLiteral("BREX32_Z")});
    startMainWindow(pg.params().databasePrefix);
    // An "x" appended to the right password makes one the server must refuse.
    logIn(serverText(pg.params()), pg.params().user, pg.params().password + QStringLiteral("x"));

    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    const ShownMessage refused = MessageBoxSeam::shown().first();
    EXPECT_EQ(refused.text, app::txt(645));
    EXPECT_EQ(refused.caption, app::txt(646));
    EXPECT_EQ(refused.style, 3);
    EXPECT_FALSE(main->session().isConnected());
    ASSERT_TRUE(login().isVisible());
    // Focus goes to the user field, not the server field, and the password field can still be
    // edited.
    EXPECT_EQ(login().focusWidget(), login().findChild<QLineEdit*>(QStringLiteral("txtUser")));
    EXPECT_TRUE(login().findChild<QLineEdit*>(QStringLiteral("txtPass"))->isEnabled());

    // The right password then gets in.
    MessageBoxSeam::clearShown();
    // The same dialog with the right password then connects.
    logIn(pg.params());
    EXPECT_TRUE(main->session().isConnected()) << shownTexts().join(QLatin1Char('|')).toStdString();
}

} // namespace
} // namespace guitest
