#pragma once

#include "shell/ResultCommands.h"

#include <QHash>
#include <QString>

#include <functional>

class ResultWindow;

// The one table from a command's name to what it does on the active window.
class CommandDispatcher
{
public:
    CommandDispatcher();

    // Runs the command on the window; `checked` is the menu item's check mark before the
    // choice (for the commands that take its negation). False when the window does not offer
    // the procedure or the name is unknown: nothing ran.
    bool dispatch(ResultWindow& window, const app::ResultCommand& command, bool checked) const;

    bool knows(const QString& name) const { return m_handlers.contains(name); }

private:
    using Handler = std::function<void(ResultWindow&, const app::ResultCommand&, bool argument)>;
    QHash<QString, Handler> m_handlers;
};
