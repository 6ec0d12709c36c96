#pragma once

// The menu bar of the main window as data: every item with its object name, the menu it sits
// in, its caption's text number, its shortcut and how it starts. The window builds its menus
// from this table and `NactiTexty` captions them from it, so an item cannot be built without
// its caption or captioned without being built.

#include "app/TextTable.h"

#include <QList>
#include <QString>

namespace app
{

// The caption of an item the table does not caption (the report window sets those).
inline constexpr TextId NoCaption{0};

struct MenuEntry {
    enum Flag {
        None = 0,
        Submenu = 1,         // holds other entries
        HiddenAtStart = 2,   // shown later by the window that needs it
        DisabledAtStart = 4, // never offered until something enables it
        Checkable = 8,
        Separator = 16,
    };

    QString name;     // objectName; separators are named too, so windows can show or hide them
    QString parent;   // the submenu it belongs to; empty for a menu of the menu bar
    TextId caption;   // NoCaption when the caption comes from elsewhere
    QString shortcut; // portable key text ("Ctrl+A", "Shift+F12"); empty when none
    int flags = None;

    bool has(Flag flag) const { return (flags & flag) != 0; }
};

// The whole menu bar in menu order; a submenu's entries follow it.
const QList<MenuEntry>& mainMenuEntries();

// The entry of that name; nullptr when the menu bar has none.
const MenuEntry* findMenuEntry(const QString& name);

// The submenu that takes the country items `mnuZeme(i)`.
inline const QString CountryMenuName = QStringLiteral("mnuZnacky");
// The object name of country item i: "mnuZeme(i)".
QString countryItemName(int index);

// The database-dependent items that `Obe_Menu` enables or disables: nothing that needs a
// database may be used before one is chosen.
const QStringList& databaseMenuItems();

// The items `EnableFunctionMenus` switches: the Funkce menu and its window-opening entries.
const QStringList& functionMenuItems();

} // namespace app
