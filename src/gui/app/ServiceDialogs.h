#pragma once

#include "DialogLauncher.h"

// Opens the settings dialog, the connected-workstations viewer and the About dialog for the
// main window's Servis and Nápověda menus.
class ServiceDialogs : public DialogLauncher
{
public:
    void showSettings(MdiBrex& main) override;
    void showConnectedWorkstations(MdiBrex& main) override;
    void showAbout(MdiBrex& main) override;
};
