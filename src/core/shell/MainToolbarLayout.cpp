/*
 * Keeps the main toolbar's buttons as a static list, built on first use, in which each button
 * points to a menu item by name. Tips are made when asked for: the caption text comes from `txt`
 * in the current language, and the shortcut is looked up through `findMenuEntry` on the menu
 * table. Mnemonic marks are stripped from the caption before either tip is built.
 */
#include "shell/MainToolbarLayout.h"

#include "shell/MainMenuLayout.h"

namespace app
{

namespace
{

// The key and the menu item are stored as names only. Nothing checks here that the menu item
// exists; `toolTipOf` simply finds no shortcut when it does not.
ToolbarButton button(const char* key, const char* menuItem, TextId tip)
{
    return ToolbarButton{QLatin1String(key), QLatin1String(menuItem), tip};
}

QList<ToolbarButton> buildButtons()
{
    return {
        button("tlbZkusmo", "mnuVsechnyZnacky", 113_txt),
        button("tlbHledatOznaceni", "mnuHledatOznaceni", 101_txt),
        button("tlbHledatNormy", "mnuHledatNormy", 102_txt),
        button("tlbHledatChemSlozeni", "mnuHledatChemSlozeni", 2622_txt),
        button("tlbHledatMechVlastnosti", "mnuMechVlast", 361_txt),
        button("tlbHledatBarOznaceni", "mnuHledatBarOznaceni", 2623_txt),
        button("tlbEkvZnakyPod", "mnuEkvivalentZnakPodobnosti", 375_txt),
        button("tlbEkvChemSloz", "mnuEkvivalentyChemSlozeni", 376_txt),
        button("tlbDlazdice", "mnuDlazdice", 132_txt),
        button("tlbKaskada", "mnuKaskada", 133_txt),
        button("tlbIkony", "mnuIkony", 134_txt),
        button("tlbKonec", "mnuKonec", 143_txt),
    };
}

} // namespace

const QList<ToolbarButton>& mainToolbarButtons()
{
    static const QList<ToolbarButton> buttons = buildButtons();
    return buttons;
}

// Each single '&' is dropped, and "&&" becomes one '&'. For example, "&&Save &As" gives "&Save
// As", and a lone '&' at the end is dropped.
QString withoutMnemonic(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&')) {
            if (i + 1 < caption.size() && caption[i + 1] == QLatin1Char('&'))
                plain += caption[++i];
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

// Each '+' of the shortcut gets spaces around it, so "&Find" with "Shift+F12" gives "Find (Shift +
// F12)". The copy keeps the caller's shortcut unchanged.
QString toolTipText(const QString& caption, const QString& shortcut)
{
    const QString plain = withoutMnemonic(caption);
    if (shortcut.isEmpty())
        return plain;
    return plain + QStringLiteral(" (") +
           QString(shortcut).replace(QLatin1Char('+'), QStringLiteral(" + ")) + QLatin1Char(')');
}

// The shortcut comes from the menu item, not from the button. For example, `tlbZkusmo` reads
// "Ctrl+A" from `mnuVsechnyZnacky`, while `tlbDlazdice` and `tlbHledatBarOznaceni` have items with
// no shortcut and get the bare caption.
QString toolTipOf(const ToolbarButton& button)
{
    const MenuEntry* item = findMenuEntry(button.menuItem);
    return toolTipText(txt(button.tip), item ? item->shortcut : QString());
}

// The same words as the tool tip, but never with a shortcut.
QString statusTipOf(const ToolbarButton& button)
{
    return withoutMnemonic(txt(button.tip));
}

} // namespace app
