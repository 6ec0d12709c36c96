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

// The check mark a menu item would carry: the state of the button it follows.
bool checkedBefore(ResultWindowBase& window, const QString& menuItem)
{
    static const QHash<QString, QString> buttons = {
        {QStringLiteral("mnuVyhl"), QStringLiteral("tlbVyhl")},
        {QStringLiteral("mnuZobOzn"), QStringLiteral("tlbZobOzn")},
        {QStringLiteral("mnuDotaz"), QStringLiteral("tlbDotaz")},
    };
    const QString button = buttons.value(menuItem);
    return !button.isEmpty() && window.hasCommands() && window.commands().toolbar().down(button);
}

} // namespace

WindowCommandKeys::WindowCommandKeys(ResultWindowBase& window) : QObject(&window), m_window(window)
{
    const QStringList items = app::resultCommandMenuItems();
    for (const app::MenuEntry& entry : app::mainMenuEntries()) {
        if (entry.shortcut.isEmpty() || !items.contains(entry.name))
            continue;
        auto* shortcut = new QShortcut(QKeySequence(entry.shortcut), &window);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        const QString item = entry.name;
        connect(shortcut, &QShortcut::activated, this, [this, item] { run(item); });
    }
}

void WindowCommandKeys::run(const QString& menuItem)
{
    const std::optional<app::ResultCommand> command =
        app::resultCommandFor(menuItem, m_window.kind(), m_window.host().state().fDotazy);
    if (!command)
        return;
    static const CommandDispatcher dispatcher;
    dispatcher.dispatch(m_window, *command, checkedBefore(m_window, menuItem));
}
