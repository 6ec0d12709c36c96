/*
 * Default behaviour shared by commands: the check on positional count and an empty option list.
 */
#include "Command.h"

#include "CliErrors.h"

namespace cli
{

void CommandArguments::expectAtMost(qsizetype count) const
{
    if (positional.size() > count)
        throw UsageError(QStringLiteral("unexpected argument %1").arg(positional[count]));
}

void Command::describe(QCommandLineParser&) const {}

} // namespace cli
