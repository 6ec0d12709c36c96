/*
 * Support for the main-window tests. SetUp gives each test its own temporary folder for settings,
 * Czech as the language, a computer name of its own, and recorded message boxes. environment()
 * bundles these for MdiBrex, startMainWindow builds and starts the window on them, and logIn fills
 * in the login dialog the window shows and presses its button, so SetUp must run before
 * environment and startMainWindow before login. addGradeTables and createDatabases prepare scratch
 * databases. ShellBothBackends runs a test against the backend named by its parameter and skips
 * the test, or fails it, when that server cannot be used.
 */
#include "ShellFixture.h"

#include "app/TextTable.h"
#include "data/ElementLists.h"
#include "db/Dialect.h"

#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <atomic>

namespace guitest
{

// Creates three tables: vse; ocvse_ch, with a min and a max column for each element of the
// database's kind; and zeme, whose text column type comes from the dialect. For elements "C" and
// "Mn" the loop builds ", c_min double precision, c_max double precision, mn_min double precision,
// mn_max double precision".
void addGradeTables(db::Connection& c, const QString& database)
{
    QString elements;
    for (const QString& e : data::elementList(data::kindOfDatabase(database)))
        elements +=
            QStringLiteral(", %1_min double precision, %1_max double precision").arg(e.toLower());
    c.execute(QStringLiteral(
        "CREATE TABLE vse (zeme varchar(3), norma varchar(80), norma_hl varchar(80), "
        "znacka varchar(30), znac varchar(30), wer varchar(20), mat varchar(5), "
        "cislo_int integer, key_int integer)"));
    c.execute(QStringLiteral("CREATE TABLE ocvse_ch (cislo_int integer%1)").arg(elements));
    c.execute(QStringLiteral("CREATE TABLE zeme (zeme %1, druh varchar(10))")
                  .arg(c.dialect().textType()));
}

void createDatabases(testsupport::ScratchServer& server, const QStringList& databases)
{
    for (const QString& name : databases) {
        auto connection = server.createDatabase(name);
        addGradeTables(*connection, name);
    }
}

// Gives the text typed into the login's server field: an SQLite server is named by its folder, and
// any other backend as host:port, such as "localhost:5432".
QString serverText(const db::ConnectionParams& server)
{
    if (server.backend == db::Backend::Sqlite)
        return server.folder;
    return QStringLiteral("%1:%2").arg(server.host).arg(server.port);
}

void ShellTest::SetUp()
{
    // The counter is shared by all tests in the process, and fetch_add hands out each number once
    // even when tests run on several threads.
    static std::atomic<int> counter{0};
    ASSERT_TRUE(folder.isValid());
    settings = std::make_unique<app::Settings>(folder.filePath(QStringLiteral("settings")));
    app::setCurrentLanguage(app::lang::Czech);
    // Each test is a computer of its own, so that tests running side by side on one server
    // never count each other's sessions.
    computerName = QStringLiteral("pc-%1-%2")
                       .arg(QCoreApplication::applicationPid())
                       .arg(counter.fetch_add(1));
    MessageBoxSeam::enable();
}

void ShellTest::TearDown()
{
    // The main window is destroyed first, while message boxes are still being recorded, and only
    // then is recording switched off.
    main.reset();
    MessageBoxSeam::disable();
    app::setCurrentLanguage(app::lang::Czech);
}

ShellEnvironment ShellTest::environment(const QString& databasePrefix)
{
    ShellEnvironment env;
    env.settings = settings.get();
    env.passwords = &passwords;
    env.dataFolder = folder.filePath(QStringLiteral("data"));
    QDir().mkpath(env.dataFolder);
    env.databasePrefix = databasePrefix;
    env.identity = {QStringLiteral("BREX 32"), computerName};
    env.programVersion = QStringLiteral("32.5.0");
    // Ending the program does not exit the test process; it only stores the code in endedWith,
    // where a test can check it.
    env.endProgram = [this](int code) { endedWith = code; };
    return env;
}

MdiBrex& ShellTest::startMainWindow(const QString& databasePrefix)
{
    main = std::make_unique<MdiBrex>(environment(databasePrefix));
    main->startUp();
    return *main;
}

FrmLogin& ShellTest::login()
{
    // If no login dialog is open, the null result is reported as a failed expectation.
    FrmLogin* dialog = main->loginDialog();
    EXPECT_NE(dialog, nullptr);
    return *dialog;
}

void ShellTest::logIn(const QString& server, const QString& user, const QString& password)
{
    FrmLogin& dialog = login();
    EXPECT_TRUE(dialog.isVisible());
    dialog.findChild<QLineEdit*>(QStringLiteral("txtServer"))->setText(server);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtUser"))->setText(user);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtPass"))->setText(password);
    // The fields are set directly rather than typed, and then the dialog's button is clicked, as a
    // user would do.
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("SSCommand1")), Qt::LeftButton);
}

void ShellTest::logIn(const db::ConnectionParams& server)
{
    logIn(serverText(server), server.user, server.password);
}

QStringList ShellTest::shownTexts() const
{
    QStringList texts;
    for (const ShownMessage& m : MessageBoxSeam::shown())
        texts << m.text;
    return texts;
}

void ShellBothBackends::SetUp()
{
    ShellTest::SetUp();
    server = std::make_unique<testsupport::ScratchServer>(GetParam());
    // A non-empty reason means the server could not be used. With BREX_TEST_PG_REQUIRED set to 1
    // this fails the test, and FAIL returns from SetUp before the skip is reached; otherwise the
    // test is skipped.
    if (!server->unavailableReason().isEmpty()) {
        if (qEnvironmentVariable("BREX_TEST_PG_REQUIRED") == QLatin1String("1"))
            FAIL() << server->unavailableReason().toStdString();
        GTEST_SKIP() << server->unavailableReason().toStdString();
    }
}

} // namespace guitest
