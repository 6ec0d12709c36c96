/*
 * Checks the command table that ties menu items and toolbar keys to commands, along with the
 * lookups built on it. These lookups cover which window kind offers which command, which senders
 * belong to the main window, which commands hand over to another window, which commands are long,
 * and how toolbar and popup-menu states are filtered by kind. Tests walk app::commandTable() row
 * by row and compare each lookup with hand-written expectations.
 */
#include "results/ToolbarState.h"
#include "shell/MainMenuLayout.h"
#include "shell/OfferedCommands.h"
#include "shell/ResultCommands.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

using app::CommandReceiver;
using app::CommandRow;
using K = app::WindowKind;

// Lists every window kind, None included, which stands for the report window. Checking each
// command against all of them means any kind left out of a case must offer nothing.
const QList<K>& everyKind()
{
    static const QList<K> kinds = {K::EquivalentsBySimilarity,
                                   K::EquivalentsByComposition,
                                   K::FoundStandards,
                                   K::SearchByDesignation,
                                   K::SearchByStandard,
                                   K::MechanicalProperties,
                                   K::GradeTable,
                                   K::None};
    return kinds;
}

// Labels a failure with the sender name and the kind's integer value.
std::string describe(const QString& sender, K kind)
{
    return sender.toStdString() + " kind " + std::to_string(static_cast<int>(kind));
}

TEST(CommandTable, EverySenderExistsAndSendsOneCommandToEachKind)
{
    const QStringList toolbarKeys = results::ToolbarState::keys();
    QHash<QString, QString> keyOfItem;
    for (const CommandRow& row : app::commandTable()) {
        // Each row needs a menu item or a toolbar key, since otherwise nothing could send its
        // command.
        EXPECT_FALSE(row.menuItem.isEmpty() && row.toolbarKey.isEmpty())
            << row.command.name.toStdString();
        if (!row.menuItem.isEmpty()) {
            const app::MenuEntry* entry = app::findMenuEntry(row.menuItem);
            ASSERT_NE(entry, nullptr) << row.menuItem.toStdString();
            // The item of a check button carries its check mark.
            EXPECT_EQ(entry->has(app::MenuEntry::Checkable), row.has(CommandRow::CheckButton))
                << row.menuItem.toStdString();
        }
        // Rows received by anything other than the active window get only the menu-entry check
        // above.
        if (row.receiver != CommandReceiver::ActiveWindow)
            continue;
        if (!row.toolbarKey.isEmpty()) {
            EXPECT_TRUE(toolbarKeys.contains(row.toolbarKey)) << row.toolbarKey.toStdString();
        }
        // A button and the menu item beside it send the same.
        if (!row.menuItem.isEmpty()) {
            // keyOfItem remembers the toolbar key first seen with each menu item. A later row with
            // the same item must carry the same key, and an empty key counts as a key.
            const auto known = keyOfItem.constFind(row.menuItem);
            if (known != keyOfItem.constEnd()) {
                EXPECT_EQ(*known, row.toolbarKey) << row.menuItem.toStdString();
            }
            keyOfItem.insert(row.menuItem, row.toolbarKey);
        }
    }
    // No kind is offered two commands by one sender.
    for (const K kind : everyKind()) {
        QSet<QString> senders;
        for (const CommandRow& row : app::commandTable()) {
            if (row.receiver != CommandReceiver::ActiveWindow || !row.offeredBy.contains(kind))
                continue;
            // Menu items and toolbar keys share one set per kind, so a name used by two rows
            // offered to that kind fails the test.
            for (const QString& sender : {row.menuItem, row.toolbarKey}) {
                if (sender.isEmpty())
                    continue;
                EXPECT_FALSE(senders.contains(sender)) << describe(sender, kind);
                senders.insert(sender);
            }
        }
    }
}

TEST(CommandTable, WhatEachKindOffers)
{
    struct Case {
        const char* command;
        QList<K> offeredBy;
    };
    // Every kind except None. allBut copies this list and removes the given exceptions from it.
    const QList<K> all = {K::EquivalentsBySimilarity,
                          K::EquivalentsByComposition,
                          K::FoundStandards,
                          K::SearchByDesignation,
                          K::SearchByStandard,
                          K::MechanicalProperties,
                          K::GradeTable};
    auto allBut = [&all](std::initializer_list<K> left) {
        QList<K> rest = all;
        for (const K kind : left)
            rest.removeAll(kind);
        return rest;
    };
    const QList<Case> cases = {
        {"ZaklTab", all},
        {"Prvni", all},
        {"Fil", all},
        {"SetrX", all},
        {"ToggleShowMarked", all},
        {"Dotazy", all},
        // The report window closes too; it stands as "no result window" in `frm`.
        {"Close", all + QList<K>{K::None}},
        {"Browse", allBut({K::MechanicalProperties})},
        {"ChSloz", allBut({K::MechanicalProperties})},
        {"FilChemSloz", allBut({K::FoundStandards})},
        {"ToggleFind", allBut({K::FoundStandards})},
        {"Najdi_Dalsi", allBut({K::FoundStandards})},
        {"OzVse", allBut({K::GradeTable})},
        {"OdVse", allBut({K::GradeTable})},
        {"OznacVse", {K::GradeTable}},
        {"EkvWER", allBut({K::EquivalentsBySimilarity, K::EquivalentsByComposition})},
        {"EkvCHS", allBut({K::EquivalentsBySimilarity, K::EquivalentsByComposition})},
        {"MechTep", allBut({K::MechanicalProperties})},
        {"Ekviv", {K::EquivalentsBySimilarity, K::EquivalentsByComposition}},
        {"Oprava", {K::FoundStandards}},
        {"TiskSes", allBut({K::MechanicalProperties})},
        // The report window's own commands.
        {"Tisk", {K::None}},
        {"Export", {K::None}},
    };
    // Each command is checked against every kind, so kindOffers must return false for any kind
    // missing from offeredBy, for example Browse for MechanicalProperties.
    for (const Case& c : cases) {
        for (const K kind : everyKind()) {
            EXPECT_EQ(app::kindOffers(kind, QLatin1String(c.command)), c.offeredBy.contains(kind))
                << describe(QLatin1String(c.command), kind);
        }
    }
    // Konec is a main-window command, as the next test shows, so no result kind offers it.
    EXPECT_FALSE(app::kindOffers(K::GradeTable, QStringLiteral("Konec")));
}

TEST(CommandTable, MainWindowCommandsAndHandOvers)
{
    // The menu and toolbar senders of one command both map to the same name.
    EXPECT_EQ(app::mainWindowCommandFor(QStringLiteral("mnuKonec")), QStringLiteral("Konec"));
    EXPECT_EQ(app::mainWindowCommandFor(QStringLiteral("tlbKonec")), QStringLiteral("Konec"));
    EXPECT_EQ(app::mainWindowCommandFor(QStringLiteral("tlbKaskada")), QStringLiteral("Cascade"));
    EXPECT_EQ(app::mainWindowCommandFor(QStringLiteral("mnuOAplikaci")), QStringLiteral("About"));
    // A result command, a window-opening item and nothing are none of the main window's own.
    for (const char* other : {"mnuZakl", "tlbKon", "mnuVsechnyZnacky", ""})
        EXPECT_TRUE(app::mainWindowCommandFor(QLatin1String(other)).isEmpty()) << other;
    EXPECT_FALSE(app::resultCommandMenuItems().contains(QStringLiteral("mnuKonec")));
    // mnuOzVse appears exactly once, although every kind except GradeTable offers OzVse.
    EXPECT_EQ(app::resultCommandMenuItems().count(QStringLiteral("mnuOzVse")), 1);

    EXPECT_EQ(app::handOverTargetOf(QStringLiteral("EkvWER")),
              results::HandOverTarget::EquivalentsBySimilarity);
    EXPECT_EQ(app::handOverTargetOf(QStringLiteral("EkvCHS")),
              results::HandOverTarget::EquivalentsByComposition);
    EXPECT_EQ(app::handOverTargetOf(QStringLiteral("MechTep")),
              results::HandOverTarget::MechanicalProperties);
    // Ekviv opens no other window, so it has no hand-over target.
    EXPECT_FALSE(app::handOverTargetOf(QStringLiteral("Ekviv")).has_value());
}

TEST(CommandTable, LongCommandsAndDisplayItemsByToolbarKey)
{
    // For GradeTable these keys run long commands, and the keys in the next loop do not.
    for (const char* key :
         {"tlbFil", "tlbZobOzn", "tlbP", "tlbD", "tlbEkvZP", "tlbEkvChS", "tlbMV"}) {
        const CommandRow* row = app::resultRowOfToolbarKey(QLatin1String(key), K::GradeTable);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_TRUE(row->has(CommandRow::LongCommand)) << key;
    }
    for (const char* key : {"tlbVyhl", "tlbOzVse", "tlbDotaz", "tlbZakl"}) {
        const CommandRow* row = app::resultRowOfToolbarKey(QLatin1String(key), K::GradeTable);
        ASSERT_NE(row, nullptr) << key;
        EXPECT_FALSE(row->has(CommandRow::LongCommand)) << key;
    }
    // tlbZob has no result row for GradeTable.
    EXPECT_EQ(app::resultRowOfToolbarKey(QStringLiteral("tlbZob"), K::GradeTable), nullptr);
    // A check button asks for the state it wants; the query button closes what it opened.
    const CommandRow* query = app::resultRowOfToolbarKey(QStringLiteral("tlbDotaz"), K::GradeTable);
    ASSERT_NE(query, nullptr);
    // sentCommand chooses by the button's check state: unchecked sends Dotazy, and checked sends
    // CloseQueryInfoCommand.
    EXPECT_EQ(app::sentCommand(*query, false).name, QStringLiteral("Dotazy"));
    EXPECT_EQ(app::sentCommand(*query, true).name, app::CloseQueryInfoCommand);
}

// Every button and popup-menu item whose command the kind does not offer is off, whatever the
// window's command set says; what the kind offers keeps the state the command set gave it.
TEST(OfferedCommands, ToolbarAndPopupMenuFollowTheKind)
{
    // allOn is default-constructed, and the on lists below expect its keys enabled. someOff turns
    // off tlbP and tlbOzVse so the test can show that kind filtering never turns a key back on.
    results::ToolbarState allOn;
    results::ToolbarState someOff;
    someOff.setEnabled(QStringLiteral("tlbP"), false);
    someOff.setEnabled(QStringLiteral("tlbOzVse"), false);
    struct Case {
        K kind;
        QStringList off;
        QStringList on;
    };
    const QList<Case> cases = {
        {K::GradeTable,
         {"tlbNajdi", "tlbOprava", "mnuNajdi", "mnuOprava"},
         {"tlbOzVse", "tlbOdVse", "tlbChSloz", "tlbVyhl", "tlbKon", "tlbZob", "tlbTiskSes",
          "mnuOzVse", "mnuFiltrChS", "mnuVyhl", "mnuKon", "mnuZob", "mnuKopiruj", "mnuTiskSes"}},
        {K::FoundStandards,
         {"tlbVyhl", "tlbVD", "tlbNajdi", "mnuVyhl", "mnuFiltrChS", "mnuNajdi"},
         {"tlbOprava", "tlbChSloz", "tlbOzVse", "mnuOprava", "mnuChSloz", "mnuOzVse", "mnuKon"}},
        {K::SearchByStandard,
         {"tlbOprava", "tlbNajdi", "mnuOprava", "mnuNajdi"},
         {"tlbVyhl", "tlbOzVse", "tlbEkvZP", "mnuFiltrChS", "mnuVyhl", "mnuOzVse", "mnuEkvZP"}},
        {K::EquivalentsBySimilarity,
         {"tlbEkvZP", "tlbEkvChS", "tlbOprava", "mnuEkvZP", "mnuEkvChS", "mnuOprava"},
         {"tlbNajdi", "tlbMV", "mnuNajdi", "mnuMV", "mnuFiltrChS"}},
        {K::MechanicalProperties,
         {"tlbZakl", "tlbNorm", "tlbChSloz", "tlbMV", "mnuZakl", "mnuChSloz", "mnuMV"},
         {"tlbEkvZP", "tlbVyhl", "mnuEkvZP", "mnuVyhl", "mnuKopiruj"}},
    };
    // Reads a tlb name from the toolbar and any other name from the menu list. A menu name missing
    // from the list fails the test instead of counting as off.
    auto enabledIn = [](const results::ToolbarState& toolbar,
                        const QList<results::MenuItemState>& menu, const QString& name) {
        if (name.startsWith(QLatin1String("tlb")))
            return toolbar.enabled(name);
        for (const results::MenuItemState& item : menu) {
            if (item.name == name)
                return item.enabled;
        }
        ADD_FAILURE() << "no menu item " << name.toStdString();
        return false;
    };
    for (const Case& c : cases) {
        const results::ToolbarState toolbar = app::offeredToolbar(allOn, c.kind);
        // The menu is built with an empty second argument, so only the command set and the kind
        // decide it.
        const auto menu = app::syncResultMenus(allOn, {}, c.kind);
        for (const QString& name : c.off)
            EXPECT_FALSE(enabledIn(toolbar, menu, name)) << describe(name, c.kind);
        for (const QString& name : c.on)
            EXPECT_TRUE(enabledIn(toolbar, menu, name)) << describe(name, c.kind);
        // What the kind offers keeps the command set's state.
        const results::ToolbarState keptOff = app::offeredToolbar(someOff, c.kind);
        const auto keptMenu = app::syncResultMenus(someOff, {}, c.kind);
        // tlbP stays off for every kind, and mnuP and mnuOzVse are off as well, following the
        // toolbar keys that were turned off.
        EXPECT_FALSE(enabledIn(keptOff, keptMenu, QStringLiteral("tlbP")));
        EXPECT_FALSE(enabledIn(keptOff, keptMenu, QStringLiteral("mnuP")));
        EXPECT_FALSE(enabledIn(keptOff, keptMenu, QStringLiteral("mnuOzVse")));
    }
}

} // namespace
