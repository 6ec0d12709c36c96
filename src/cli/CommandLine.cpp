/*
 * Parses a brex-cli line in up to three passes. A leading parser reads the global options, --help
 * and --version up to the first word that is not an option. That word selects the commands whose
 * first word it is. A two-word group is then narrowed by a group parser reading the second word.
 * The chosen command's parser reads the whole line again with its own options added to the global
 * ones. A help request seen at any pass produces that pass's help text. The final parser is moved
 * into ParsedLine, so the command can still read its options after parse returns.
 */
#include "CommandLine.h"

#include "CliErrors.h"
#include "GlobalOptions.h"

namespace cli
{
namespace
{

const QString Program = QStringLiteral("brex-cli");
const QString HelpOption = QStringLiteral("help");
const QString VersionOption = QStringLiteral("version");

QCommandLineOption helpOption(const QString& description)
{
    return {{QStringLiteral("h"), HelpOption}, description};
}

// A parser of the words up to a command's name: the first word that is no option begins the
// command, and everything after it is the command's.
void prepareLeading(QCommandLineParser& parser, const QString& helpDescription)
{
    // "-db" is read as the long option --db, not as the short options -d and -b.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Parsing stops at the command's name, so options known only to the command do not make this
    // parser fail.
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    parser.addOption(helpOption(helpDescription));
    GlobalOptions::addTo(parser);
}

// A parser reads the program's name first.
void parseOrRefuse(QCommandLineParser& parser, const QStringList& words, const QString& helpOf)
{
    // QCommandLineParser takes the first word as the program's name, so Program is put in front of
    // the real words.
    if (!parser.parse(QStringList{Program} + words))
        throw UsageError(QStringLiteral("%1 See %2 --help.").arg(parser.errorText(), helpOf));
}

// Qt's help begins with a usage line naming the executable as it was started; ours names
// brex-cli and the command, followed by Qt's "[options]" and the arguments.
QString withUsage(const QCommandLineParser& parser, const QString& command)
{
    const QString text = parser.helpText();
    const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'));
    const QString qtUsage = text.left(lineEnd);
    // For example, Qt's first line "Usage: /path/brex-cli [options] COMMAND" becomes "Usage:
    // brex-cli search [options] COMMAND"; everything from the first newline on is kept.
    return QStringLiteral("Usage: ") + command +
           qtUsage.mid(qtUsage.indexOf(QLatin1String(" [options]"))) + text.mid(lineEnd);
}

// "a", "a or b", "a, b or c".
QString eitherOf(QStringList words)
{
    // {"a","b","c"} gives "a, b or c"; {"a"} leaves words empty and gives "a".
    const QString last = words.takeLast();
    return words.isEmpty() ? last : words.join(QLatin1String(", ")) + QLatin1String(" or ") + last;
}

} // namespace

CommandLine::CommandLine(std::vector<std::unique_ptr<Command>> commands)
    : m_commands(std::move(commands))
{
}

CommandLine::~CommandLine() = default;

std::vector<const Command*> CommandLine::commandsNamed(const QString& firstWord) const
{
    std::vector<const Command*> named;
    // Only the first word is compared, so every command of a group, such as "search", is returned,
    // in registration order.
    for (const auto& command : m_commands)
        if (command->words().front() == firstWord)
            named.push_back(command.get());
    return named;
}

ParsedLine CommandLine::parse(const QStringList& words) const
{
    QCommandLineParser leading;
    prepareLeading(leading, QStringLiteral("Show this help; brex-cli COMMAND --help describes "
                                           "a command and its options."));
    leading.addOption({VersionOption, QStringLiteral("Show the program's version.")});
    leading.addPositionalArgument(QStringLiteral("COMMAND"),
                                  QStringLiteral("One of the commands below."),
                                  QStringLiteral("COMMAND [command options]"));
    leading.setApplicationDescription(
        QStringLiteral("The command-line twin of BREX 32: its grades, searches and databases for\n"
                       "scripts. Global options may also follow the command."));
    parseOrRefuse(leading, words, Program);

    ParsedLine line;
    if (leading.isSet(VersionOption)) {
        line.request = ParsedLine::Request::Version;
        return line;
    }
    // helpAsked is passed on to later passes, so "brex-cli --help grades" shows the help of
    // grades, not the list of commands.
    bool helpAsked = leading.isSet(HelpOption);
    const QStringList rest = leading.positionalArguments();
    if (rest.isEmpty()) {
        if (!helpAsked)
            throw UsageError(QStringLiteral("no command given (brex-cli --help lists them)"));
        line.request = ParsedLine::Request::Help;
        line.helpText = withUsage(leading, Program) + commandList(allCommands());
        return line;
    }

    const std::vector<const Command*> named = commandsNamed(rest.front());
    if (named.empty())
        throw UsageError(
            QStringLiteral("unknown command %1 (brex-cli --help lists them)").arg(rest.front()));
    // The first match decides: a one-word command goes straight to its own parser, otherwise the
    // second word chooses within the group.
    if (named.front()->words().size() == 1)
        return parseCommand(*named.front(), words, helpAsked);
    return parseGroup(named, rest, words, helpAsked);
}

ParsedLine CommandLine::parseGroup(const std::vector<const Command*>& named,
                                   const QStringList& rest, const QStringList& words,
                                   bool helpAsked) const
{
    const QString group = Program + QLatin1Char(' ') + rest.front();
    QStringList modes;
    for (const Command* command : named)
        modes << command->words().value(1);
    QCommandLineParser groupParser;
    prepareLeading(groupParser, QStringLiteral("Show this help."));
    groupParser.addPositionalArgument(
        QStringLiteral("COMMAND"), QStringLiteral("One of the commands below."),
        modes.join(QLatin1Char('|')) + QStringLiteral(" [command options]"));
    groupParser.setApplicationDescription(
        QStringLiteral("%1 COMMAND --help describes each command below.").arg(group));
    // Only the words after the group word are parsed here; global options before the group word
    // were already accepted by the leading parser.
    parseOrRefuse(groupParser, rest.mid(1), group);
    helpAsked = helpAsked || groupParser.isSet(HelpOption);

    // value(0) gives an empty mode when no second word follows.
    const QString mode = groupParser.positionalArguments().value(0);
    for (const Command* command : named)
        if (command->words().value(1) == mode)
            return parseCommand(*command, words, helpAsked);
    // The group's list of commands is shown only when no mode was given; an unknown mode is an
    // error even with --help.
    if (mode.isEmpty() && helpAsked) {
        ParsedLine line;
        line.request = ParsedLine::Request::Help;
        line.helpText = withUsage(groupParser, group) + commandList(named);
        return line;
    }
    // With rest.front() "search", modes {"a","b"} and mode "c", the message is "search needs a or
    // b, not c (brex-cli search --help describes them)".
    throw UsageError(QStringLiteral("%1 needs %2%3 (%4 --help describes them)")
                         .arg(rest.front(), eitherOf(modes),
                              mode.isEmpty() ? QString() : QStringLiteral(", not ") + mode, group));
}

ParsedLine CommandLine::parseCommand(const Command& command, const QStringList& words,
                                     bool helpAsked) const
{
    const QString name = Program + QLatin1Char(' ') + command.words().join(QLatin1Char(' '));
    // The parser is held by unique_ptr because it is moved into ParsedLine and must outlive this
    // call, since the command reads its options from it.
    auto parser = std::make_unique<QCommandLineParser>();
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser->setApplicationDescription(command.summary());
    command.describe(*parser);
    parser->addOption(helpOption(QStringLiteral("Show this help.")));
    GlobalOptions::addTo(*parser);
    // The whole line once more, now with the command's own options.
    const bool parsed = parser->parse(QStringList{Program} + words);
    ParsedLine line;
    // Help is answered before parse errors are looked at, so --help works even on a line the
    // command would refuse.
    if (helpAsked || parser->isSet(HelpOption)) {
        line.request = ParsedLine::Request::Help;
        line.helpText = withUsage(*parser, name);
        return line;
    }
    if (!parsed)
        throw UsageError(QStringLiteral("%1 See %2 --help.").arg(parser->errorText(), name));
    line.command = &command;
    // The positional words still begin with the command's own words, which are dropped: "search
    // designation X" leaves ["X"].
    line.positional = parser->positionalArguments().mid(command.words().size());
    line.options = std::move(parser);
    return line;
}

std::vector<const Command*> CommandLine::allCommands() const
{
    std::vector<const Command*> all;
    for (const auto& command : m_commands)
        all.push_back(command.get());
    return all;
}

QString CommandLine::commandList(const std::vector<const Command*>& commands)
{
    qsizetype width = 0;
    for (const Command* command : commands)
        width = std::max(width, command->words().join(QLatin1Char(' ')).size());
    QString text = QStringLiteral("\nCommands:\n");
    for (const Command* command : commands)
        text += QStringLiteral("  %1  %2\n")
                    .arg(command->words().join(QLatin1Char(' ')).leftJustified(width),
                         command->summary());
    return text;
}

} // namespace cli
