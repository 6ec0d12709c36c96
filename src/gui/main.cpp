/*
 * Starts the program: builds the application, its settings, the password store and the environment
 * that the shell startup needs. When startup succeeds, it installs the result, search,
 * equivalents, mechanical and update windows on the main window and runs the event loop.
 */
#include "app/EquivalentsWindowsSetup.h"
#include "app/KeyringPasswordStore.h"
#include "app/MdiBrex.h"
#include "app/MdiBrexHost.h"
#include "app/MechanicalWindowSetup.h"
#include "app/ResultWindowsSetup.h"
#include "app/SearchWindowsSetup.h"
#include "app/ServiceDialogs.h"
#include "app/Settings.h"
#include "app/ShellStartup.h"
#include "app/SystemServices.h"
#include "app/UpdateWindowSetup.h"
#include "shell/ShellCaptions.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brex"));
    QApplication::setApplicationVersion(app::programRevision());

    app::Settings settings;
    app::KeyringPasswordStore passwords;
    const QString programFolder = QApplication::applicationDirPath();

    ShellEnvironment environment;
    environment.settings = &settings;
    environment.passwords = &passwords;
    environment.dataFolder = app::dataFolder();
    environment.identity = {QStringLiteral("BREX 32"), app::ComputerName()};
    environment.programVersion = app::programRevision();
    // Creating demo databases is offered only when a command-line program is found in the program
    // folder. Otherwise the callback stays empty.
    const QString commandLine = app::findCommandLineProgram(programFolder);
    if (!commandLine.isEmpty()) {
        environment.createDemoDatabases = [commandLine](const db::ConnectionParams& server) {
            return app::runDemoCreation(commandLine, server);
        };
    }
    environment.endProgram = [](int exitCode) { QApplication::exit(exitCode); };

    ShellStartup startup(environment);
    ServiceDialogs serviceDialogs;
    // A failed or declined startup ends the program with 0 without entering the event loop.
    if (!startup.start())
        return 0;
    // Without a main window instance, nothing is installed, but the event loop still runs.
    if (MdiBrex* main = MdiBrex::instance()) {
        main->setDialogLauncher(&serviceDialogs);
        installResultWindows(*main);
        installSearchWindows(*main, resultWindowHost(*main));
        installEquivalentsWindows(*main, resultWindowHost(*main));
        installMechanicalWindow(*main, resultWindowHost(*main));
        installUpdateWindow(*main);
    }
    return QApplication::exec();
}
