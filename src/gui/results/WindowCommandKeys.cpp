/*
 * Answers the main menu's command shortcuts inside one result window. The constructor makes a
 * QShortcut on the window for every menu entry that has a shortcut and is a result command;
 * activating it looks up the command row for the window's kind and hands it to the shared
 * dispatcher. The dispatcher also gets the check state the matching toolbar button has now.
 */
#include "WindowCommandKeys.h"

#include "ResultToolbar.h"
#include "ResultWindowBase.h"
#include "shell/CommandDispatcher.h"
#include "shell/MainMenuLayout.h"
#include "shell/MainWindowState.h"
#include "shell/ResultCommands.h"

#include <QAction>
#include <QKeySequence>
#include <QShortcut>

namespace
{

// The check mark a menu item would carry: the state of the button that sends the same.
bool checkedBefore(const ResultWindowBase& window, const app::CommandRow& row)
{
    // The window's command set is checked before it is read, so a window without commands reports
    // unchecked.
    return row.has(app::CommandRow::CheckButton) && window.hasCommands() &&
           window.commands().toolbar().down(row.toolbarKey);
}

} // namespace

WindowCommandKeys::WindowCommandKeys(ResultWindowBase& window) : QObject(&window), m_window(window)
{
    const QStringList items = app::resultCommandMenuItems();
    for (const app::MenuEntry& entry : app::mainMenuEntries()) {
        if (entry.shortcut.isEmpty() || !items.contains(entry.name))
            continue;
        auto* shortcut = new QShortcut(QKeySequence(entry.shortcut), &window);
        // The key fires only while focus is inside this window or its children, so several open
        // result windows each answer only their own keys.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const QString item = entry.name;
        connect(shortcut, &QShortcut::activated, this, [this, item] { run(item); });
    }
}

void WindowCommandKeys::run(const QString& menuItem)
{
    // A menu item with no command row for this window's kind does nothing.
    const app::CommandRow* row = app::resultRowOfMenuItem(menuItem, m_window.kind());
    if (!row)
        return;
    CommandDispatcher::shared().dispatch(m_window,
                                         app::sentCommand(*row, m_window.host().state().fDotazy),
                                         checkedBefore(m_window, *row));
}
