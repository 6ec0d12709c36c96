#pragma once

#include "Command.h"

#include <QCommandLineParser>
#include <memory>
#include <vector>

namespace cli
{

// What a command line asks for, found before anything runs.
struct ParsedLine {
    enum class Request { Run, Help, Version };
    Request request = Request::Run;
    QString helpText; // Help
    // Run: the command, its parsed options and the words after its name.
    const Command* command = nullptr;
    std::unique_ptr<QCommandLineParser> options;
    QStringList positional;
};

// The commands of brex-cli and the parsing of a line into one of them. Global options may
// stand before the command or among its own options; a command named by two words ("search
// designation") is looked up by both. Every parser error is a UsageError of one line.
class CommandLine
{
public:
    explicit CommandLine(std::vector<std::unique_ptr<Command>> commands);
    ~CommandLine();

    ParsedLine parse(const QStringList& words) const;

private:
    // After the command's first word: the second chooses among the commands it names.
    ParsedLine parseGroup(const std::vector<const Command*>& named, const QStringList& rest,
                          const QStringList& words, bool helpAsked) const;
    ParsedLine parseCommand(const Command& command, const QStringList& words, bool helpAsked) const;
    std::vector<const Command*> allCommands() const;
    std::vector<const Command*> commandsNamed(const QString& firstWord) const;
    // The "Commands:" part of a help text: the words of each command and its summary.
    static QString commandList(const std::vector<const Command*>& commands);

    std::vector<std::unique_ptr<Command>> m_commands;
};

} // namespace cli
