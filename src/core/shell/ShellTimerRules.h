#pragma once

#include "data/ElementLists.h"

// What the main window's half-second timer keeps in step with the open windows.

#include <QString>

namespace app
{

// How the title screen shows itself.
enum class TitleMode {
    Choice, // both databases found, nothing else open: the two buttons, enabled
    Info,   // another window is open: up to the last update line, disabled, no buttons
    Single, // one database: never offers a choice; the timer leaves it alone
};

struct ShellTick {
    bool languageListEnabled = false; // also the settings and the new login
    bool updateMenuEnabled = false;
    bool windowListEnabled = false;
    TitleMode title = TitleMode::Single;
    bool closeQueryInformation = false; // its result windows are all gone
};

// otherWindows: result windows and dialogs open besides the main window and the title screen;
// resultWindows: those of them whose conditions the query information shows. databaze: the
// database in use, or both while the user has still to choose; bothFound: the server holds both
// databases.
ShellTick shellTick(int otherWindows, int resultWindows, data::DatabaseChoice databaze,
                    bool bothFound);

} // namespace app
