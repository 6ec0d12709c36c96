#pragma once

#include "shell/ResultCommands.h"

#include <QHash>
#include <QString>

#include <functional>

class ResultWindow;

// The handlers of the result commands: from a command's name to what it does on a window.
class CommandDispatcher
{
public:
    CommandDispatcher();

    // The one dispatcher of the program.
    static const CommandDispatcher& shared();

    // Runs the command on the window; `checked` is the sender's check mark before the choice
    // (for the commands that take its negation). False when the window does not offer the
    // command or the name is unknown: nothing ran.
    bool dispatch(ResultWindow& window, const app::ResultCommand& command, bool checked) const;

    bool knows(const QString& name) const { return m_handlers.contains(name); }

private:
    using Handler = std::function<void(ResultWindow&, const app::ResultCommand&, bool argument)>;
    QHash<QString, Handler> m_handlers;
};
