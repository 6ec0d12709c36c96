#pragma once

#include "app/WindowKind.h"

#include <QString>

namespace app
{

// The process-wide values the main window owns and other windows read and write by name.
// The language offset `Jazyk` is app::currentLanguage(); the connection, `Databaze`,
// `Uzivatel` and `Udaje` are the session's.
struct MainWindowState {
    // The kind of the active result window, or of the one being opened.
    WindowKind frm = WindowKind::None;
    int MaxView = 10;         // filtered views a result window keeps
    bool fCombo = false;      // the grade table lets the user choose countries
    bool zCombo = false;      // the country list is being scrolled with the arrow keys
    bool fDotazy = false;     // the query-information window is open
    bool Ekv = false;         // an equivalents window was opened from the main menu
    bool MechV = false;       // the mechanical properties were opened from the main menu
    int idfChSloz = 0;        // 1: composition entry opened for a search
    bool Pozadi = false;      // dialogs paint the textured background
    bool Mer = false;         // merge equal cells in grade lists
    bool NactiZadani = false; // the composition entry is reopened to correct a search
    bool fZeme = false;       // the country dialog shows the countries chosen before
    // Both databases exist on the server: the title screen offers the choice between them.
    bool bothFound = false;
};

} // namespace app
