#include "shell/MainMenuLayout.h"
#include "shell/ResultCommands.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

using app::ResultCommand;
using A = ResultCommand::Argument;

TEST(MainMenuLayout, EveryEntryHasAUniqueNameAndAParentBuiltBeforeIt)
{
    QSet<QString> seen;
    QSet<QString> submenus;
    QSet<QString> shortcuts;
    for (const app::MenuEntry& e : app::mainMenuEntries()) {
        EXPECT_FALSE(e.name.isEmpty());
        EXPECT_FALSE(seen.contains(e.name)) << e.name.toStdString();
        seen.insert(e.name);
        if (!e.parent.isEmpty()) {
            EXPECT_TRUE(submenus.contains(e.parent)) << e.name.toStdString();
        }
        if (e.has(app::MenuEntry::Submenu))
            submenus.insert(e.name);
        if (!e.shortcut.isEmpty()) {
            EXPECT_FALSE(shortcuts.contains(e.shortcut)) << e.shortcut.toStdString();
            shortcuts.insert(e.shortcut);
        }
    }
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
        {"mnuEkvivalentZnakPodobnosti", "Ctrl+Z"},
        {"mnuEkvivalentyChemSlozeni", "Ctrl+S"},
        {"mnuKonec", "Ctrl+K"},
        {"mnuZakl", "F12"},
        {"mnuNorm", "Ctrl+F12"},
        {"mnuChSloz", "Shift+F12"},
        {"mnuTiskSes", "F3"},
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
    for (const auto& [item, key] : keys) {
        const app::MenuEntry* e = app::findMenuEntry(QLatin1String(item));
        ASSERT_NE(e, nullptr) << item;
        EXPECT_EQ(e->shortcut, QLatin1String(key)) << item;
    }
}

TEST(ResultCommands, MenuItemsSendTheirCommands)
{
    struct Case {
        const char* item;
        int frm;
        bool queryInfoOpen;
        ResultCommand expected;
    };
    const QList<Case> cases = {
        {"mnuOzVse", 3, false, {QStringLiteral("OzVse"), A::None, {}}},
        {"mnuOzVse", 7, false, {QStringLiteral("OznacVse"), A::True, {}}},
        {"mnuOdVse", 7, false, {QStringLiteral("OznacVse"), A::False, {}}},
        {"mnuOdVse", 0, false, {QStringLiteral("OdVse"), A::None, {}}},
        {"mnuZakl", 7, false, {QStringLiteral("Browse"), A::None, QStringLiteral("tlbZakl")}},
        {"mnuNorm", 7, false, {QStringLiteral("ChSloz"), A::False, QStringLiteral("tlbNorm")}},
        {"mnuChSloz", 2, false, {QStringLiteral("ChSloz"), A::True, QStringLiteral("tlbChSloz")}},
        {"mnuVyhl", 7, false, {QStringLiteral("ToggleFind"), A::NotChecked, {}}},
        {"mnuZobOzn", 7, false, {QStringLiteral("ToggleShowMarked"), A::NotChecked, {}}},
        {"mnuDotaz", 7, false, {QStringLiteral("Dotazy"), A::None, {}}},
        {"mnuDotaz", 7, true, {app::CloseQueryInfoCommand, A::None, {}}},
        {"mnuSetr", 7, false, {QStringLiteral("SetrX"), A::None, {}}},
        {"mnuNajdi", 0, false, {QStringLiteral("Ekviv"), A::None, {}}},
        {"mnuEkvZP", 7, false, {QStringLiteral("EkvWER"), A::None, {}}},
        {"mnuKon", 7, false, {app::CloseActiveWindowCommand, A::None, {}}},
        {"mnuKo", 10, false, {app::CloseActiveWindowCommand, A::None, {}}},
        {"mnuRTF", 10, false, {QStringLiteral("Export"), A::None, QStringLiteral("optRTF")}},
        {"mnuND", 10, false, {QStringLiteral("Pripoj"), A::None, {}}},
    };
    for (const Case& c : cases) {
        const auto command = app::resultCommandFor(QLatin1String(c.item), c.frm, c.queryInfoOpen);
        ASSERT_TRUE(command.has_value()) << c.item;
        EXPECT_EQ(*command, c.expected) << c.item << " frm " << c.frm;
    }
    for (const char* item : {"mnuKonec", "mnuNastaveni", "mnuZob", ""}) {
        EXPECT_FALSE(app::resultCommandFor(QLatin1String(item), 7, false).has_value()) << item;
    }
}

TEST(ResultCommands, DisplayKeysStandForTheirMenuItems)
{
    EXPECT_EQ(app::menuItemForDisplayKey(QStringLiteral("tlbZakl")), QStringLiteral("mnuZakl"));
    EXPECT_EQ(app::menuItemForDisplayKey(QStringLiteral("tlbNorm")), QStringLiteral("mnuNorm"));
    EXPECT_EQ(app::menuItemForDisplayKey(QStringLiteral("tlbChSloz")), QStringLiteral("mnuChSloz"));
    EXPECT_TRUE(app::menuItemForDisplayKey(QStringLiteral("tlbFil")).isEmpty());
}

} // namespace
