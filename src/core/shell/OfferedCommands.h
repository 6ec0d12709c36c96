#pragma once

// A result window's toolbar and the popup menu as the command table has them: a button or item
// whose command the window's kind does not offer is never enabled, whatever its command set
// says of it.

#include "app/WindowKind.h"
#include "results/MenuSync.h"
#include "results/ToolbarState.h"

#include <QList>

namespace app
{

// The toolbar a window of the kind shows.
results::ToolbarState offeredToolbar(const results::ToolbarState& toolbar, WindowKind kind);

// `SyncMenus` for the active window of the kind.
QList<results::MenuItemState> syncResultMenus(const results::ToolbarState& toolbar,
                                              const results::MenuSyncContext& context,
                                              WindowKind kind);

} // namespace app
