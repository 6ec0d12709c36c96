/*
 * Builds the main window's menu bar once as a flat list of entries and answers lookups from that
 * list. The small builders `item`, `menu` and `separator` fill each `MenuEntry`. `buildEntries`
 * lists them in menu order, with each parent before the entries that name it. `mainMenuEntries`
 * keeps the result in a function-local static, so every caller, and every pointer `findMenuEntry`
 * hands out, shares one list for the life of the program. The two name lists for enabling items
 * are separate statics and are not derived from the table.
 */
#include "shell/MainMenuLayout.h"

namespace app
{

namespace
{

using F = MenuEntry;

// Fills the aggregate in declaration order (name, parent, caption, shortcut, flags), turning each
// literal into a QString. With the defaults, an item has no shortcut and no flags.
MenuEntry item(const char* name, const char* parent, TextId caption, const char* shortcut = "",
               int flags = F::None)
{
    return MenuEntry{QLatin1String(name), QLatin1String(parent), caption, QLatin1String(shortcut),
                     flags};
}

// Adds `Submenu` to whatever flags are given. For example, `menu(..., F::HiddenAtStart)` gives
// flags 2 | 1 = 3, so a submenu can never lose that bit.
MenuEntry menu(const char* name, const char* parent, TextId caption, int flags = F::None)
{
    return item(name, parent, caption, "", flags | F::Submenu);
}

// A separator gets no caption, no shortcut and only the `Separator` flag. It still gets a name, so
// a window can find it by object name.
MenuEntry separator(const char* name, const char* parent)
{
    return item(name, parent, NoCaption, "", F::Separator);
}

// The order is part of the contract: a submenu comes before its entries, so a builder walking the
// list always meets a parent before its children. Names must stay unique because `findMenuEntry`
// returns the first match, and a repeated name would hide the later entry. Captions, by contrast,
// may repeat, as 135_txt and 138_txt do. `mnuZnacky` has no entries here; its country items are
// named by `countryItemName`.
QList<MenuEntry> buildEntries()
{
    return {
        menu("mnuFunkce", "", 130_txt),
        item("mnuVsechnyZnacky", "mnuFunkce", 113_txt, "Ctrl+A"),
        menu("mnuHledat", "mnuFunkce", 135_txt),
        item("mnuHledatOznaceni", "mnuHledat", 136_txt, "Ctrl+O"),
        item("mnuHledatNormy", "mnuHledat", 137_txt, "Ctrl+N"),
        item("mnuHledatChemSlozeni", "mnuHledat", 138_txt, "Ctrl+C"),
        item("mnuHledatBarOznaceni", "mnuHledat", 140_txt, "",
             F::HiddenAtStart | F::DisabledAtStart),
        menu("mnuEkvivalenty", "mnuFunkce", 141_txt, F::HiddenAtStart),
        item("mnuEkvivalentZnakPodobnosti", "mnuEkvivalenty", 142_txt, "Ctrl+Z"),
        item("mnuEkvivalentyChemSlozeni", "mnuEkvivalenty", 138_txt, "Ctrl+S"),
        item("mnuMechVlast", "mnuFunkce", 361_txt, "Ctrl+M"),
        item("mnuKontrolaRozboru", "mnuFunkce", 2850_txt, "Ctrl+H"),
        separator("sepFunkce", "mnuFunkce"),
        item("mnuKonec", "mnuFunkce", 143_txt, "Ctrl+K"),

        menu("mnuZnacky", "", 144_txt, F::HiddenAtStart),

        menu("mnuPop1", "", 371_txt, F::HiddenAtStart),
        menu("mnuZob", "mnuPop1", 377_txt),
        item("mnuZakl", "mnuZob", 378_txt, "F12"),
        item("mnuNorm", "mnuZob", 379_txt, "Ctrl+F12"),
        item("mnuChSloz", "mnuZob", 380_txt, "Shift+F12"),
        item("mnuTiskSes", "mnuPop1", 209_txt, "F3", F::HiddenAtStart),
        // Ctrl+C is the search by composition: copying takes the other usual key.
        item("mnuKopiruj", "mnuPop1", 2610_txt, "Ctrl+Ins"),
        separator("od10", "mnuPop1"),
        item("mnuOzVse", "mnuPop1", 211_txt, "F8"),
        item("mnuOdVse", "mnuPop1", 210_txt, "Ctrl+F8"),
        item("mnuSetr", "mnuPop1", 215_txt),
        separator("od11", "mnuPop1"),
        menu("mnuF", "mnuPop1", 135_txt),
        item("mnuFil", "mnuF", 424_txt, "F6"),
        item("mnuFiltrChS", "mnuF", 138_txt),
        item("mnuVyhl", "mnuPop1", 243_txt, "Ctrl+F", F::Checkable),
        item("mnuVD", "mnuPop1", 370_txt, "Ctrl+D"),
        item("mnuZaklTab", "mnuPop1", 382_txt),
        item("mnuP", "mnuPop1", 212_txt, "F4"),
        item("mnuD", "mnuPop1", 213_txt, "F5"),
        separator("od12", "mnuPop1"),
        item("mnuZobOzn", "mnuPop1", 216_txt, "F7", F::Checkable),
        separator("od13", "mnuPop1"),
        item("mnuDotaz", "mnuPop1", 115_txt, "F2", F::Checkable),
        separator("od14", "mnuPop1"),
        item("mnuNajdi", "mnuPop1", 218_txt, "Ctrl+E"),
        separator("od15", "mnuPop1"),
        item("mnuOprava", "mnuPop1", 523_txt, "Ctrl+F11"),
        separator("od16", "mnuPop1"),
        menu("mnuEkv", "mnuPop1", 141_txt),
        item("mnuEkvZP", "mnuEkv", 142_txt, "F9"),
        item("mnuEkvChS", "mnuEkv", 138_txt, "Ctrl+F9"),
        item("mnuMV", "mnuPop1", 361_txt),
        separator("od17", "mnuPop1"),
        item("mnuKon", "mnuPop1", 217_txt, "Ctrl+F4"),

        // The report window captions its own menu.
        menu("mnuPop2", "", NoCaption, F::HiddenAtStart),
        item("mnuTisk", "mnuPop2", NoCaption),
        item("mnuPrewiev", "mnuPop2", NoCaption),
        separator("sepPop2a", "mnuPop2"),
        item("mnuLS", "mnuPop2", NoCaption),
        item("mnuSS", "mnuPop2", NoCaption),
        item("mnuZS", "mnuPop2", NoCaption),
        item("mnuND", "mnuPop2", NoCaption),
        menu("mnuED", "mnuPop2", NoCaption),
        item("mnuHTML", "mnuED", NoCaption),
        item("mnuRTF", "mnuED", NoCaption),
        item("mnuTXT", "mnuED", NoCaption),
        separator("sepPop2b", "mnuPop2"),
        item("mnuKo", "mnuPop2", NoCaption),

        menu("mnuSluzby", "", 171_txt),
        item("mnuDlazdice", "mnuSluzby", 132_txt),
        item("mnuKaskada", "mnuSluzby", 133_txt),
        item("mnuIkony", "mnuSluzby", 134_txt),

        menu("mnuServis", "", 116_txt),
        item("mnuNovePrihlaseni", "mnuServis", 664_txt),
        separator("sepServis1", "mnuServis"),
        menu("mnuAktual", "mnuServis", 117_txt),
        item("mnuDisk", "mnuAktual", 425_txt),
        item("mnuInternet", "mnuAktual", 426_txt),
        separator("sepServis2", "mnuServis"),
        item("mnuPrihlaseniUzivatele", "mnuServis", 118_txt),
        separator("sepServis3", "mnuServis"),
        item("mnuNastaveni", "mnuServis", 191_txt),

        menu("mnuNapovedy", "", 181_txt),
        item("mnuNapoveda", "mnuNapovedy", 182_txt, "F1"),
        item("mnuOAplikaci", "mnuNapovedy", 183_txt),
    };
}

} // namespace

// Built on the first call; C++ makes this static's initialisation run once, even with several
// threads. Nothing modifies the list afterwards, so references and pointers into it stay valid.
const QList<MenuEntry>& mainMenuEntries()
{
    static const QList<MenuEntry> entries = buildEntries();
    return entries;
}

// A linear, case-sensitive scan of the whole table. A name not in the table, including an empty
// one or a `mnuZeme(i)` country item, gives nullptr.
const MenuEntry* findMenuEntry(const QString& name)
{
    for (const MenuEntry& e : mainMenuEntries()) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

// The index is put in as given, with no range check: 3 gives "mnuZeme(3)" and -1 gives
// "mnuZeme(-1)".
QString countryItemName(int index)
{
    return QStringLiteral("mnuZeme(%1)").arg(index);
}

// Every name here is an entry in `buildEntries`, both submenus (`mnuHledat`, `mnuEkvivalenty`,
// `mnuAktual`) and items, so switching a submenu covers all the items under it.
const QStringList& databaseMenuItems()
{
    static const QStringList items = {
        QStringLiteral("mnuVsechnyZnacky"),       QStringLiteral("mnuHledat"),
        QStringLiteral("mnuEkvivalenty"),         QStringLiteral("mnuMechVlast"),
        QStringLiteral("mnuKontrolaRozboru"),     QStringLiteral("mnuAktual"),
        QStringLiteral("mnuPrihlaseniUzivatele"),
    };
    return items;
}

// Overlaps with `databaseMenuItems`, but it also includes the `mnuFunkce` menu itself and leaves
// out `mnuEkvivalenty`, `mnuAktual` and `mnuPrihlaseniUzivatele`.
const QStringList& functionMenuItems()
{
    static const QStringList items = {
        QStringLiteral("mnuFunkce"),          QStringLiteral("mnuVsechnyZnacky"),
        QStringLiteral("mnuHledat"),          QStringLiteral("mnuMechVlast"),
        QStringLiteral("mnuKontrolaRozboru"),
    };
    return items;
}

} // namespace app
