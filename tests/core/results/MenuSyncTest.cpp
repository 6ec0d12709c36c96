/*
 * Checks SyncMenus, which derives the state of each menu item from the active window's toolbar and
 * a context describing the window's kind. A ToolbarState records by button name which buttons are
 * enabled, visible and pressed. The tests set a few of these and look up the resulting items by
 * name through itemNamed. Most items follow their buttons. The exceptions tested here are the sort
 * item, find-next, the composition filter and the equivalents windows.
 */
#include "results/MenuSync.h"

#include <gtest/gtest.h>

namespace
{

// Returns the named item, or records a failure and gives a default item so the test goes on.
results::MenuItemState itemNamed(const QList<results::MenuItemState>& items, const char* name)
{
    for (const auto& item : items)
        if (item.name == QLatin1String(name))
            return item;
    ADD_FAILURE() << "no menu item " << name;
    return {};
}

TEST(SyncMenus, MenuFollowsTheActiveWindowsToolbar)
{
    results::ToolbarState toolbar;
    toolbar.setEnabled(QStringLiteral("tlbP"), false);
    toolbar.setVisible(QStringLiteral("tlbSetr"), false); // the grade table shows no sort button
    toolbar.setEnabled(QStringLiteral("tlbSetr"), true);
    // A pressed tlbZobOzn becomes the checked state of mnuZobOzn.
    toolbar.setDown(QStringLiteral("tlbZobOzn"), true);
    // With find mode off, mnuVD is hidden.
    toolbar.setDown(QStringLiteral("tlbVyhl"), false);
    // Hiding separator sep15 hides od15, while od11 stays visible.
    toolbar.setVisible(QStringLiteral("sep15"), false);
    const auto items = results::SyncMenus(toolbar, {});

    EXPECT_FALSE(itemNamed(items, "mnuP").enabled);
    // The sort item stays in the menu although the window has no button for it.
    EXPECT_TRUE(itemNamed(items, "mnuSetr").visible);
    EXPECT_TRUE(itemNamed(items, "mnuSetr").enabled);
    EXPECT_EQ(itemNamed(items, "mnuZobOzn").checked, std::optional<bool>(true));
    EXPECT_FALSE(itemNamed(items, "mnuVD").visible);
    EXPECT_FALSE(itemNamed(items, "od15").visible);
    EXPECT_TRUE(itemNamed(items, "od11").visible);
    // No composition filter while marked rows are shown.
    EXPECT_FALSE(itemNamed(items, "mnuFiltrChS").enabled);
    toolbar.setDown(QStringLiteral("tlbZobOzn"), false);
    EXPECT_TRUE(itemNamed(results::SyncMenus(toolbar, {}), "mnuFiltrChS").enabled);
    // Nor while the window offers no filter at all (a search window before its search).
    toolbar.setEnabled(QStringLiteral("tlbFil"), false);
    EXPECT_FALSE(itemNamed(results::SyncMenus(toolbar, {}), "mnuFiltrChS").enabled);
}

TEST(SyncMenus, FindNextOnlyInFindMode)
{
    results::ToolbarState toolbar;
    // Pressing tlbVyhl shows and enables mnuVD and checks mnuVyhl.
    toolbar.setDown(QStringLiteral("tlbVyhl"), true);
    const auto items = results::SyncMenus(toolbar, {});
    EXPECT_TRUE(itemNamed(items, "mnuVD").visible);
    EXPECT_TRUE(itemNamed(items, "mnuVD").enabled);
    EXPECT_EQ(itemNamed(items, "mnuVyhl").checked, std::optional<bool>(true));
}

TEST(SyncMenus, WindowKindsThatChangeTheMenu)
{
    results::ToolbarState toolbar;
    toolbar.setVisible(QStringLiteral("tlbZob"), false);
    // For equivalents by composition, mnuZob appears although its button is hidden, mnuEkv and
    // separator od10 go, and both mark-all items are disabled.
    results::MenuSyncContext equivalents;
    equivalents.equivalentsWindow = true;
    equivalents.compositionEquivalents = true;
    const auto items = results::SyncMenus(toolbar, equivalents);
    EXPECT_TRUE(itemNamed(items, "mnuZob").visible);
    EXPECT_FALSE(itemNamed(items, "mnuEkv").visible);
    EXPECT_FALSE(itemNamed(items, "od10").visible);
    EXPECT_FALSE(itemNamed(items, "mnuOzVse").enabled);
    EXPECT_FALSE(itemNamed(items, "mnuOdVse").enabled);
    // Without that context, mnuZob follows its hidden button.
    EXPECT_FALSE(itemNamed(results::SyncMenus(toolbar, {}), "mnuZob").visible);
}

} // namespace
