/*
 * Builds the state of every popup-menu item from the active window's toolbar and a few context
 * flags. Most items copy a button's visibility and enabled state, some copy only its enabled
 * state, some are always shown and usable, and the separators "od…" follow the toolbar separators
 * "sep…" of the same number. The list is built anew on each call and nothing is kept between
 * calls. `checked` stays empty, so the menu keeps its mark, except on the toggle items that mirror
 * a pressed button.
 */
#include "results/MenuSync.h"

namespace results
{
namespace
{

// Visible and enabled exactly as the named button is; the check mark is left as the menu has it.
MenuItemState copied(const ToolbarState& toolbar, const QString& button, const QString& item)
{
    return {item, toolbar.visible(button), toolbar.enabled(button), std::nullopt};
}

// The menu item is always there; only whether it can be used follows the button.
MenuItemState enabledOnly(const ToolbarState& toolbar, const QString& button, const QString& item)
{
    return {item, true, toolbar.enabled(button), std::nullopt};
}

// Enabled whatever the toolbar holds; hidden only when the caller passes false.
MenuItemState always(const QString& item, bool visible = true)
{
    return {item, visible, true, std::nullopt};
}

} // namespace

QList<MenuItemState> SyncMenus(const ToolbarState& toolbar, const MenuSyncContext& context)
{
    QList<MenuItemState> items;
    // In the equivalents window this item is offered even when `tlbZob` is hidden or disabled; in
    // other windows it mirrors that button.
    if (context.equivalentsWindow)
        items << always(QStringLiteral("mnuZob"));
    else
        items << copied(toolbar, QStringLiteral("tlbZob"), QStringLiteral("mnuZob"));
    items << copied(toolbar, QStringLiteral("tlbZakl"), QStringLiteral("mnuZakl"))
          << copied(toolbar, QStringLiteral("tlbNorm"), QStringLiteral("mnuNorm"))
          << copied(toolbar, QStringLiteral("tlbChSloz"), QStringLiteral("mnuChSloz"))
          << copied(toolbar, QStringLiteral("tlbTiskSes"), QStringLiteral("mnuTiskSes"))
          << always(QStringLiteral("mnuKopiruj"));

    MenuItemState markAll =
        enabledOnly(toolbar, QStringLiteral("tlbOzVse"), QStringLiteral("mnuOzVse"));
    MenuItemState unmarkAll =
        enabledOnly(toolbar, QStringLiteral("tlbOdVse"), QStringLiteral("mnuOdVse"));
    // A window of composition equivalents disables both items even when their buttons are enabled;
    // the chained assignment clears both flags.
    if (context.compositionEquivalents)
        markAll.enabled = unmarkAll.enabled = false;
    items << markAll << unmarkAll
          << enabledOnly(toolbar, QStringLiteral("tlbSetr"), QStringLiteral("mnuSetr"))
          << copied(toolbar, QStringLiteral("tlbFil"), QStringLiteral("mnuFil"));

    MenuItemState find = copied(toolbar, QStringLiteral("tlbVyhl"), QStringLiteral("mnuVyhl"));
    find.checked = toolbar.down(QStringLiteral("tlbVyhl"));
    // `mnuVD` is both shown and usable only while the find button is pressed, so outside find mode
    // it disappears rather than greying out.
    const bool findMode = toolbar.down(QStringLiteral("tlbVyhl"));
    items << find << MenuItemState{QStringLiteral("mnuVD"), findMode, findMode, std::nullopt}
          << enabledOnly(toolbar, QStringLiteral("tlbZaklTab"), QStringLiteral("mnuZaklTab"))
          << copied(toolbar, QStringLiteral("tlbP"), QStringLiteral("mnuP"))
          << copied(toolbar, QStringLiteral("tlbD"), QStringLiteral("mnuD"));

    MenuItemState marked =
        copied(toolbar, QStringLiteral("tlbZobOzn"), QStringLiteral("mnuZobOzn"));
    marked.checked = toolbar.down(QStringLiteral("tlbZobOzn"));
    MenuItemState query = copied(toolbar, QStringLiteral("tlbDotaz"), QStringLiteral("mnuDotaz"));
    query.checked = toolbar.down(QStringLiteral("tlbDotaz"));
    // `mnuEkv` is hidden in the equivalents window itself and is disabled while material types are
    // in front, since then no grade can be looked up.
    items << marked << query
          << copied(toolbar, QStringLiteral("tlbNajdi"), QStringLiteral("mnuNajdi"))
          << copied(toolbar, QStringLiteral("tlbOprava"), QStringLiteral("mnuOprava"))
          << copied(toolbar, QStringLiteral("tlbEkvZP"), QStringLiteral("mnuEkvZP"))
          << copied(toolbar, QStringLiteral("tlbEkvChS"), QStringLiteral("mnuEkvChS"))
          << MenuItemState{QStringLiteral("mnuEkv"), !context.equivalentsWindow,
                           !context.materialTypesInFront, std::nullopt}
          << copied(toolbar, QStringLiteral("tlbMV"), QStringLiteral("mnuMV"))
          << always(QStringLiteral("mnuKon"));

    // Separators are always enabled; only their visibility varies. `od10` is also hidden in the
    // equivalents window, even when `sep10` shows.
    items << MenuItemState{QStringLiteral("od10"),
                           !context.equivalentsWindow && toolbar.visible(QStringLiteral("sep10")),
                           true, std::nullopt};
    // Separators 12 to 16 each copy the visibility of the toolbar separator with the same number:
    // `od14` follows `sep14`.
    for (int separator = 12; separator <= 16; ++separator) {
        const QString number = QString::number(separator);
        items << MenuItemState{QStringLiteral("od") + number,
                               toolbar.visible(QStringLiteral("sep") + number), true, std::nullopt};
    }
    // `od11` and `od17` have no toolbar counterpart and are always shown.
    items << always(QStringLiteral("od11")) << always(QStringLiteral("od17"));

    // A composition filter is a filter: none while the window has nothing to filter (a search
    // window's input state) or shows the marked rows, which are no history step.
    items << MenuItemState{QStringLiteral("mnuFiltrChS"), true,
                           toolbar.enabled(QStringLiteral("tlbFil")) &&
                               !toolbar.down(QStringLiteral("tlbZobOzn")) &&
                               !context.materialTypesInFront,
                           std::nullopt};
    return items;
}

} // namespace results
