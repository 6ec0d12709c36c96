/*
 * Runs each service dialog modally on the stack over the main window and carries its outcome back:
 * saved settings go into the main window's state and texts, and the workstation viewer can end the
 * program.
 */
#include "ServiceDialogs.h"

#include "AboutDialog.h"
#include "MdiBrex.h"
#include "ShellEnvironment.h"
#include "frmNastaveni.h"
#include "frmPrihlaseni.h"

#include "app/Session.h"

void ServiceDialogs::showSettings(MdiBrex& main)
{
    gui::frmNastaveni dialog(main.settings(), *main.environment().passwords, &main);
    // Runs only when the dialog emits saved, from its OK; the joining and background choices go
    // into the state before the texts are reloaded.
    QObject::connect(&dialog, &gui::frmNastaveni::saved, &main,
                     [&main](const app::SettingsDialogValues& values) {
                         main.state().Mer = values.join;
                         main.state().Pozadi = values.picture;
                         main.NactiTexty();
                     });
    dialog.exec();
}

void ServiceDialogs::showConnectedWorkstations(MdiBrex& main)
{
    app::Presence* presence = main.session().presence();
    // No presence object: no dialog opens.
    if (!presence)
        return;
    gui::frmPrihlaseni dialog(*presence, main.settings(), &main);
    dialog.exec();
    // Read after exec returns, so the program ends only once the viewer has closed.
    if (dialog.exitProgramRequested())
        main.Konec();
}

void ServiceDialogs::showAbout(MdiBrex& main)
{
    app::Session& session = main.session();
    // Not connected: the About dialog gets no connection and an empty database name.
    gui::AboutDialog dialog(session.isConnected() ? &session.cnCon() : nullptr,
                            session.isConnected() ? session.Databaze() : QString(),
                            main.environment().dataFolder, main.settings(), &main);
    dialog.exec();
}
