#pragma once

#include "results/ToolbarState.h"

#include <QList>
#include <QString>

#include <optional>

namespace results
{

// One item of the main window's popup menu `mnuPop1` as the active window wants it.
struct MenuItemState {
    QString name;
    bool visible = true;
    bool enabled = true;
    std::optional<bool> checked; // unchanged when empty
};

// What of the active window, beyond its toolbar, changes the menu.
struct MenuSyncContext {
    bool equivalentsWindow = false; // frmEkvivalent
    // The window's caption holds text 385: marking all is not offered there.
    bool compositionEquivalents = false;
    // The properties window shows its material types: no grade is in front to find the
    // equivalents of or to filter by composition.
    bool materialTypesInFront = false;
};

// `SyncMenus`: the popup menu's items made to follow the active window's toolbar. Which items
// the window's kind offers at all is the command table's (shell/OfferedCommands).
QList<MenuItemState> SyncMenus(const ToolbarState& toolbar, const MenuSyncContext& context);

} // namespace results
