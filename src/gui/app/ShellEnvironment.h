#pragma once

#include "app/DemoDatabaseCreation.h"
#include "app/Presence.h"

#include <QString>

#include <functional>

namespace app
{
class PasswordStore;
class Settings;
} // namespace app

// What the main window takes from the program around it: where the settings, the passwords and
// the data live, who this program is to the server, and how the program ends.
struct ShellEnvironment {
    app::Settings* settings = nullptr;
    app::PasswordStore* passwords = nullptr;
    QString dataFolder;
    // Put before the database names on a PostgreSQL server; empty in normal use, set by tests
    // that share one server.
    QString databasePrefix;
    app::ProgramIdentity identity;
    QString programVersion;
    // Makes the demonstration databases on a server that holds none; empty when the program
    // cannot (the login then only offers another server).
    std::function<app::DemoCreation(const db::ConnectionParams&)> createDemoDatabases;
    // Ends the program with an exit code once the main window has closed.
    std::function<void(int exitCode)> endProgram;
};
