/*
 * Narrows a result window's toolbar and popup-menu states to what its kind offers. Both functions
 * first take the state as computed elsewhere, then switch off every button or item whose command
 * the kind does not offer. They only ever disable and never enable.
 */
#include "shell/OfferedCommands.h"

#include "shell/ResultCommands.h"

namespace app
{

// Works on a copy, so the caller's state is unchanged. Keys that send no result command pass
// `kindOffersToolbarKey` and keep their state.
results::ToolbarState offeredToolbar(const results::ToolbarState& toolbar, WindowKind kind)
{
    results::ToolbarState offered = toolbar;
    for (const QString& key : results::ToolbarState::keys()) {
        if (!kindOffersToolbarKey(kind, key))
            offered.setEnabled(key, false);
    }
    return offered;
}

QList<results::MenuItemState> syncResultMenus(const results::ToolbarState& toolbar,
                                              const results::MenuSyncContext& context,
                                              WindowKind kind)
{
    // `SyncMenus` decides first; the kind check can only turn an enabled item off.
    QList<results::MenuItemState> items = results::SyncMenus(toolbar, context);
    for (results::MenuItemState& item : items) {
        if (!kindOffersMenuItem(kind, item.name))
            item.enabled = false;
    }
    return items;
}

} // namespace app
