/*
 * Tests the main menu's layout and the mapping from menu items to result commands. mainMenuEntries
 * must give each name once, list each parent before its children and use each shortcut once.
 * resultCommandFor must send, for each item and window kind, the expected command, argument and
 * preset. menuItemForDisplayKey must map display keys back to their items.
 */
#include "shell/MainMenuLayout.h"
#include "shell/ResultCommands.h"

#include <QSet>
#include <gtest/gtest.h>

namespace app
{
// Lets gtest print a ResultCommand in failure messages as its name, argument number and preset. It
// sits in namespace app so that gtest finds it by argument-dependent lookup.
void PrintTo(const ResultCommand& command, std::ostream* out)
{
    *out << command.name.toStdString() << " argument " << static_cast<int>(command.argument) << " "
         << command.preset.toStdString();
}
} // namespace app

namespace
{

using app::ResultCommand;
using A = ResultCommand::Argument;

TEST(MainMenuLayout, EveryEntryHasAUniqueNameAndAParentBuiltBeforeIt)
{
    QSet<QString> seen;
    QSet<QString> submenus;
    QSet<QString> shortcuts;
    // The entries are walked in their listed order, so a parent counts only if it was flagged
    // Submenu earlier in the list.
    for (const app::MenuEntry& e : app::mainMenuEntries()) {
        EXPECT_FALSE(e.name.isEmpty());
        EXPECT_FALSE(seen.contains(e.name)) << e.name.toStdString();
        seen.insert(e.name);
        if (!e.parent.isEmpty()) {
            EXPECT_TRUE(submenus.contains(e.parent)) << e.name.toStdString();
        }
        // Only entries flagged Submenu can be parents; a child naming an ordinary item fails the
        // check above.
        if (e.has(app::MenuEntry::Submenu))
            submenus.insert(e.name);
        if (!e.shortcut.isEmpty()) {
            EXPECT_FALSE(shortcuts.contains(e.shortcut)) << e.shortcut.toStdString();
            shortcuts.insert(e.shortcut);
        }
    }
    // The country submenu must be among the submenus. Every item named by the three item lists
    // must also be found in the menu, and a missing one is reported by name.
    EXPECT_TRUE(submenus.contains(app::CountryMenuName));
    // Every item that sends a command, and every item the shared procedures switch, exists.
    for (const QString& item :
         app::resultCommandMenuItems() + app::databaseMenuItems() + app::functionMenuItems())
        EXPECT_NE(app::findMenuEntry(item), nullptr) << item.toStdString();
}

TEST(MainMenuLayout, ShortcutsOfTheMainCommands)
{
    const QList<std::pair<const char*, const char*>> keys = {
        {"mnuVsechnyZnacky", "Ctrl+A"},
        {"mnuHledatOznaceni", "Ctrl+O"},
        {"mnuHledatNormy", "Ctrl+N"},
        {"mnuHledatChemSlozeni", "Ctrl+C"},
        {"mnuMechVlast", "Ctrl+M"},
        {"mnuKontrolaRozboru", "Ctrl+H"},
        {"mnuEkvivalentZnakPodobnosti", "Ctrl+Z"},
        {"mnuEkvivalentyChemSlozeni", "Ctrl+S"},
        {"mnuKonec", "Ctrl+K"},
        {"mnuZakl", "F12"},
        {"mnuNorm", "Ctrl+F12"},
        {"mnuChSloz", "Shift+F12"},
        {"mnuTiskSes", "F3"},
        {"mnuKopiruj", "Ctrl+Ins"},
        {"mnuOzVse", "F8"},
        {"mnuOdVse", "Ctrl+F8"},
        {"mnuFil", "F6"},
        {"mnuVyhl", "Ctrl+F"},
        {"mnuVD", "Ctrl+D"},
        {"mnuP", "F4"},
        {"mnuD", "F5"},
        {"mnuZobOzn", "F7"},
        {"mnuDotaz", "F2"},
        {"mnuNajdi", "Ctrl+E"},
        {"mnuOprava", "Ctrl+F11"},
        {"mnuEkvZP", "F9"},
        {"mnuEkvChS", "Ctrl+F9"},
        {"mnuKon", "Ctrl+F4"},
        {"mnuNapoveda", "F1"},
    };
    // Each listed item must exist and carry exactly this shortcut text.
    for (const auto& [item, key] : keys) {
        const app::MenuEntry* e = app::findMenuEntry(QLatin1String(item));
        ASSERT_NE(e, nullptr) << item;
        EXPECT_EQ(e->shortcut, QLatin1String(key)) << item;
    }
}

TEST(ResultCommands, MenuItemsSendTheirCommands)
{
    using K = app::WindowKind;
    struct Case {
        const char* item;
        K frm;
        bool queryInfoOpen;
        ResultCommand expected;
    };
    // The command depends on the window kind. For example, mnuOzVse sends OzVse to a designation
    // search but OznacVse with True to a grade table, and mnuDotaz sends Dotazy, or
    // CloseQueryInfoCommand while the query information is open.
    const QList<Case> cases = {
        {"mnuOzVse", K::SearchByDesignation, false, {QStringLiteral("OzVse"), A::None, {}}},
        {"mnuOzVse", K::GradeTable, false, {QStringLiteral("OznacVse"), A::True, {}}},
        {"mnuOdVse", K::GradeTable, false, {QStringLiteral("OznacVse"), A::False, {}}},
        {"mnuOdVse", K::EquivalentsBySimilarity, false, {QStringLiteral("OdVse"), A::None, {}}},
        {"mnuZakl", K::GradeTable, false, {QStringLiteral("Browse"), A::None, {}}},
        {"mnuKopiruj", K::FoundStandards, false, {QStringLiteral("CopyRows"), A::None, {}}},
        {"mnuNorm", K::GradeTable, false, {QStringLiteral("ChSloz"), A::False, {}}},
        {"mnuChSloz", K::GradeTable, false, {QStringLiteral("ChSloz"), A::True, {}}},
        // The found standards have one composition layout.
        {"mnuChSloz", K::FoundStandards, false, {QStringLiteral("ChSloz"), A::False, {}}},
        {"mnuVyhl", K::GradeTable, false, {QStringLiteral("ToggleFind"), A::NotChecked, {}}},
        {"mnuZobOzn",
         K::GradeTable,
         false,
         {QStringLiteral("ToggleShowMarked"), A::NotChecked, {}}},
        {"mnuDotaz", K::GradeTable, false, {QStringLiteral("Dotazy"), A::None, {}}},
        {"mnuDotaz", K::GradeTable, true, {app::CloseQueryInfoCommand, A::None, {}}},
        {"mnuSetr", K::GradeTable, false, {QStringLiteral("SetrX"), A::None, {}}},
        {"mnuNajdi", K::EquivalentsBySimilarity, false, {QStringLiteral("Ekviv"), A::None, {}}},
        {"mnuEkvZP", K::GradeTable, false, {QStringLiteral("EkvWER"), A::None, {}}},
        {"mnuKon", K::GradeTable, false, {app::CloseActiveWindowCommand, A::None, {}}},
        {"mnuKo", K::None, false, {app::CloseActiveWindowCommand, A::None, {}}},
        {"mnuRTF", K::None, false, {QStringLiteral("Export"), A::None, QStringLiteral("optRTF")}},
        {"mnuND", K::None, false, {QStringLiteral("Pripoj"), A::None, {}}},
        // A kind that offers neither form gets the first one, which its window refuses.
        {"mnuOzVse", K::None, false, {QStringLiteral("OzVse"), A::None, {}}},
    };
    for (const Case& c : cases) {
        // resultCommandFor returns an optional, which is empty for items that send no command.
        const auto command = app::resultCommandFor(QLatin1String(c.item), c.frm, c.queryInfoOpen);
        ASSERT_TRUE(command.has_value()) << c.item;
        EXPECT_EQ(*command, c.expected) << c.item << " frm " << static_cast<int>(c.frm);
    }
    // Items that are not result commands, and an empty name, must give no value.
    for (const char* item : {"mnuKonec", "mnuNastaveni", "mnuZob", ""}) {
        EXPECT_FALSE(app::resultCommandFor(QLatin1String(item), K::GradeTable, false).has_value())
            << item;
    }
}

TEST(ResultCommands, DisplayKeysStandForTheirMenuItems)
{
    EXPECT_EQ(app::menuItemForDisplayKey(QStringLiteral("tlbZakl")), QStringLiteral("mnuZakl"));
    EXPECT_EQ(app::menuItemForDisplayKey(QStringLiteral("tlbNorm")), QStringLiteral("mnuNorm"));
    EXPECT_EQ(app::menuItemForDisplayKey(QStringLiteral("tlbChSloz")), QStringLiteral("mnuChSloz"));
    // A display key that has no matching item gives an empty string.
    EXPECT_TRUE(app::menuItemForDisplayKey(QStringLiteral("tlbFil")).isEmpty());
}

} // namespace
