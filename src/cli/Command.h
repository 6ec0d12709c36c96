#pragma once

#include <QString>

namespace cli
{

class ArgumentList;
class CommandContext;

// One command of brex-cli. It takes its own words from the arguments (the command name is
// already taken), writes its result to the context's output and returns the exit status;
// problems are thrown as UsageError or CommandFailed.
class Command
{
public:
    virtual ~Command() = default;
    virtual QString name() const = 0;
    // One line of usage after "brex-cli ".
    virtual QString usage() const = 0;
    virtual int run(ArgumentList& arguments, CommandContext& context) = 0;
};

} // namespace cli
