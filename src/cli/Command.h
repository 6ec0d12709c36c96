#pragma once

#include <QStringList>

class QCommandLineParser;

namespace cli
{

class CommandContext;

// The parsed line of one command: the global and the command's own options, and the words
// that follow the command's name.
struct CommandArguments {
    const QCommandLineParser& options;
    QStringList positional;

    // Throws UsageError naming the first word beyond the first `count`.
    void expectAtMost(qsizetype count) const;
};

// One command of brex-cli. It tells the parser its options and arguments (which --help then
// describes), writes its result to the context's output and returns the exit status; problems
// are thrown as UsageError or CommandFailed.
class Command
{
public:
    virtual ~Command() = default;
    // The words that name it: {"grades"}, {"search", "designation"}.
    virtual QStringList words() const = 0;
    // One line for the list of commands.
    virtual QString summary() const = 0;
    // Its own options and arguments; none by default.
    virtual void describe(QCommandLineParser& parser) const;
    // Whether it draws pictures with these options, for which brex-cli needs a
    // QGuiApplication.
    virtual bool drawsPictures(const QCommandLineParser& /*options*/) const { return false; }
    virtual int run(const CommandArguments& arguments, CommandContext& context) const = 0;
};

} // namespace cli
