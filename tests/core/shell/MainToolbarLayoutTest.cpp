/*
 * Tests how a toolbar tip is built from a menu caption and a shortcut, and that the main toolbar's
 * buttons each stand for one existing menu item and name its key.
 */
#include "shell/MainToolbarLayout.h"
#include "shell/MainMenuLayout.h"

#include "support/QtPrinting.h"

#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace
{

TEST(MainToolbarLayoutTest, TipsAreWordsWithoutMnemonicMarksAndNameTheShortcut)
{
    const struct {
        const char* caption;
        const char* shortcut;
        const char* tip;
    } cases[] = {
        {"&Find", "Ctrl+F", "Find (Ctrl + F)"},
        {"E&xit program", "Ctrl+K", "Exit program (Ctrl + K)"},
        {"Chem. composition of all records", "Shift+F12",
         "Chem. composition of all records (Shift + F12)"},
        {"Search &&& replace", "", "Search & replace"},
        {"Tile", "", "Tile"},
        {"Trailing &", "F2", "Trailing  (F2)"},
    };
    // The cases show the rules. A lone & is dropped, "&&" becomes a single &, a '+' in the
    // shortcut gets spaces on both sides, and an empty shortcut adds no parentheses. "Trailing &"
    // keeps its space, so two spaces come before "(F2)".
    for (const auto& c : cases)
        EXPECT_EQ(app::toolTipText(QString::fromUtf8(c.caption), QString::fromUtf8(c.shortcut)),
                  QString::fromUtf8(c.tip))
            << c.caption;
}

// Each button stands for a menu item of the menu bar, once; its tip names that item's key.
TEST(MainToolbarLayoutTest, EveryButtonStandsForAMenuItemAndNamesItsKey)
{
    // The expected tips below are English, so the language is set here and set back to Czech at
    // the end.
    app::setCurrentLanguage(app::lang::English);
    QSet<QString> keys;
    QHash<QString, QString> tips;
    for (const app::ToolbarButton& button : app::mainToolbarButtons()) {
        EXPECT_FALSE(keys.contains(button.key)) << qPrintable(button.key);
        keys.insert(button.key);
        const app::MenuEntry* item = app::findMenuEntry(button.menuItem);
        ASSERT_NE(item, nullptr) << qPrintable(button.menuItem);
        EXPECT_FALSE(item->has(app::MenuEntry::Submenu)) << qPrintable(button.menuItem);
        const QString tip = app::toolTipOf(button);
        EXPECT_TRUE(tip.startsWith(app::statusTipOf(button))) << qPrintable(tip);
        // A tip ends in ')' exactly when its menu item has a shortcut.
        EXPECT_EQ(tip.endsWith(QLatin1Char(')')), !item->shortcut.isEmpty()) << qPrintable(tip);
        EXPECT_FALSE(tip.contains(QLatin1Char('&'))) << qPrintable(tip);
        tips.insert(button.key, tip);
    }
    EXPECT_EQ(tips.value(QStringLiteral("tlbZkusmo")),
              QStringLiteral("Grades of countries ... (Ctrl + A)"));
    EXPECT_EQ(tips.value(QStringLiteral("tlbEkvZnakyPod")),
              QStringLiteral("Equivalents by similarity character (Ctrl + Z)"));
    app::setCurrentLanguage(app::lang::Czech);
}

} // namespace
