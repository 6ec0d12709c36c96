#pragma once

// What the main-window tests share: a program environment of their own (settings, passwords
// and data in a temporary folder), boxes answered by the test, and scratch servers holding the
// two databases with the few tables a login needs.

#include "app/FrmLogin.h"
#include "app/MdiBrex.h"
#include "app/PasswordStore.h"
#include "app/Settings.h"
#include "app/ShellEnvironment.h"
#include "support/TestDatabase.h"
#include "widgets/MessageBoxSeam.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace guitest
{

// The tables of a database the login touches: grades, compositions and countries.
void addGradeTables(db::Connection& connection, const QString& database);

// A server holding the databases given, each with the login's tables.
void createDatabases(testsupport::ScratchServer& server, const QStringList& databases);

// The text of a login's server field for a scratch server.
QString serverText(const db::ConnectionParams& server);

class ShellTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // databasePrefix: where a scratch PostgreSQL server keeps this test's databases.
    ShellEnvironment environment(const QString& databasePrefix = QString());
    // The main window as the program starts it, the login dialog open over it.
    MdiBrex& startMainWindow(const QString& databasePrefix = QString());
    FrmLogin& login();
    // Types the login into the dialog and presses Continue.
    void logIn(const QString& server, const QString& user = QString(),
               const QString& password = QString());
    void logIn(const db::ConnectionParams& server);

    // Texts of the boxes shown so far.
    QStringList shownTexts() const;

    QTemporaryDir folder;
    std::unique_ptr<app::Settings> settings;
    app::MemoryPasswordStore passwords;
    std::unique_ptr<MdiBrex> main;
    std::optional<int> endedWith;
    QString computerName;
};

// The same for both backends.
class ShellBothBackends : public ShellTest, public ::testing::WithParamInterface<db::Backend>
{
protected:
    void SetUp() override;
    std::unique_ptr<testsupport::ScratchServer> server;
};

} // namespace guitest
