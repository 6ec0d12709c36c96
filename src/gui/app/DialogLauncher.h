#pragma once

class MdiBrex;

// The dialogs of the Servis and Nápověda menus, which live outside the main window. The program
// installs one launcher (MdiBrex::setDialogLauncher); until then their menu items are disabled.
class DialogLauncher
{
public:
    virtual ~DialogLauncher() = default;

    // `mnuNastaveni`: the settings dialog `frmNastaveni`.
    virtual void showSettings(MdiBrex& main) = 0;
    // `mnuPrihlaseniUzivatele`: `frmPrihlaseni` fills itself from the session and shows
    // modally.
    virtual void showConnectedWorkstations(MdiBrex& main) = 0;
    // `mnuOAplikaci`: the About dialog.
    virtual void showAbout(MdiBrex& main) = 0;
};
