#pragma once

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
};

// otherWindows: result windows and dialogs open besides the main window and the title screen.
// databaze: "BREX32_Z", "BREX32_NZ", or "Obe" while the user has still to choose; bothFound:
// the server holds both databases.
ShellTick shellTick(int otherWindows, const QString& databaze, bool bothFound);

// "Obe": both databases exist and neither is chosen yet.
inline const QString BothDatabases = QStringLiteral("Obe");

} // namespace app
