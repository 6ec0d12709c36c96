// The command line itself: what every command accepts, what its --help says, what is refused
// before anything runs, and which lines need a painter.

#include "CliApplication.h"
#include "CliTestSupport.h"

#include "support/QtPrinting.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

using clitest::CliRun;

namespace
{

// Every help text, general or per command, must describe exactly these in addition to its own
// options.
const QStringList GlobalOptions = {QStringLiteral("--data"), QStringLiteral("--server"),
                                   QStringLiteral("--user"), QStringLiteral("--db"),
                                   QStringLiteral("--lang"), QStringLiteral("--format")};

// An empty folder as the embedded store: a line that got past the parser by mistake finds no
// database there instead of touching the user's own.
class CommandLineTest : public ::testing::Test
{
protected:
    // SQLite in the fixture's temporary folder, so every run has a fresh empty store.
    CliRun run(const QStringList& arguments)
    {
        db::ConnectionParams empty;
        empty.backend = db::Backend::Sqlite;
        empty.folder = m_folder.path();
        return clitest::runCli(empty, arguments);
    }

    // The option names a help text describes, each with a description beside it.
    static QStringList describedOptions(const QString& help)
    {
        // Matches a line indented by two spaces, with an optional "-h, ", an option name, an
        // optional <VALUE>, spaces and then a description: "  --db <NAME>   Database" yields
        // "--db", while an option named without a description is not counted.
        static const QRegularExpression optionLine(
            QStringLiteral("^  (?:-h, )?(--[a-z-]+)(?: <[^>]+>)?\\s+\\S"));
        QStringList names;
        for (const QString& line : help.split(QLatin1Char('\n'))) {
            const QRegularExpressionMatch match = optionLine.match(line);
            if (match.hasMatch())
                names << match.captured(1);
        }
        return names;
    }

private:
    QTemporaryDir m_folder;
};

TEST_F(CommandLineTest, BadLinesAreRefusedOnOneLineWithStatus2)
{
    struct Case {
        QStringList arguments;
        // A fragment that must appear in the message, such as "'x'" for a short option, so a
        // generic refusal that names nothing would fail.
        const char* said; // the message names what is wrong
    };
    // The cases cover unknown options, options of another command, command options placed before
    // the command name, missing or attached values, surplus positional arguments, bad values even
    // in a repeated global option, and numbers out of range.
    const QList<Case> cases = {
        {{"--colour", "countries"}, "colour"},
        {{"-x", "countries"}, "'x'"},
        {{"grades", "--colour", "red"}, "colour"},
        // An option of another command, and one of the command before its name.
        {{"grades", "--kind", "DIN"}, "kind"},
        {{"--countries", "CZE", "grades"}, "countries"},
        {{"grades", "--countries"}, "--countries"},
        {{"search", "standard", "--kind"}, "--kind"},
        {{"demo", "create", "--force=yes"}, "force"},
        {{"--version=1"}, "version"},
        {{"search", "--countries", "CZE", "designation", "X*"}, "countries"},
        {{"search", "colour", "--help"}, "colour"},
        {{"search", "designation", "A*", "B*"}, "B*"},
        {{"search", "composition", "C=0.2-0.3", "extra"}, "extra"},
        {{"countries", "--lang", "fr"}, "fr"},
        {{"--db", "NZ", "countries", "--db", "X"}, "X"},
        {{"grades", "--password", "secret"}, "BREX_PASSWORD"},
        {{"synth", "--grades", "3000000000"}, "--grades"},
        {{"synth", "--grades", "10", "--seed", "-1"}, "--seed"},
        {{"demo", "create", "--if-missing", "--force"}, "--force"},
    };
    for (const Case& c : cases) {
        const QString line = c.arguments.join(QLatin1Char(' '));
        const CliRun result = run(c.arguments);
        // Status 2 with nothing on stdout is the contract for a refused line, whatever the reason.
        EXPECT_EQ(result.status, 2) << qPrintable(line);
        EXPECT_TRUE(result.out.isEmpty()) << qPrintable(line);
        EXPECT_TRUE(result.err.startsWith(QLatin1String("brex-cli: "))) << qPrintable(line);
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1)
            << qPrintable(line) << ": " << qPrintable(result.err);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.said)))
            << qPrintable(line) << ": " << qPrintable(result.err);
    }
}

TEST_F(CommandLineTest, HelpOfEveryCommandDescribesItsOptionsAndTheGlobalOnes)
{
    struct Case {
        QStringList words;
        QStringList options;
        QStringList arguments;
    };
    const QStringList report{"--report", "--output",        "--columns",
                             "--title",  "--csv-separator", "--encoding"};
    // Each case lists the command words, its own options and the positional argument names its
    // help must show.
    const QList<Case> cases = {
        {{"countries"}, {}, {}},
        {{"grades"}, QStringList{"--countries"} + report, {}},
        {{"search", "designation"}, QStringList{"--countries"} + report, {"PATTERN"}},
        {{"search", "standard"}, QStringList{"--kind", "--number", "--countries"} + report, {}},
        {{"search", "composition"}, QStringList{"--countries"} + report, {"LIMITS"}},
        {{"demo", "create"}, {"--force", "--if-missing"}, {}},
        {{"synth"}, {"--grades", "--seed", "--force"}, {}},
    };
    for (const Case& c : cases) {
        const QString name = c.words.join(QLatin1Char(' '));
        const CliRun help = run(c.words + QStringList{QStringLiteral("--help")});
        ASSERT_EQ(help.status, 0) << qPrintable(name) << ": " << qPrintable(help.err);
        EXPECT_TRUE(help.err.isEmpty()) << qPrintable(name);
        EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: brex-cli %1 [options]").arg(name)))
            << qPrintable(help.out);
        // Sorting both lists makes the comparison ignore order but still catches an option
        // missing, extra or listed twice.
        QStringList expected = c.options + QStringList{QStringLiteral("--help")} + GlobalOptions;
        QStringList described = describedOptions(help.out);
        std::sort(expected.begin(), expected.end());
        std::sort(described.begin(), described.end());
        EXPECT_EQ(described, expected) << qPrintable(help.out);
        // A positional argument must appear as its own indented line followed by a description.
        for (const QString& argument : c.arguments)
            EXPECT_TRUE(help.out.contains(
                QRegularExpression(QStringLiteral("\\n  %1\\s+\\S").arg(argument))))
                << qPrintable(name) << ": " << qPrintable(argument);
        // The same help however it is asked for.
        EXPECT_EQ(run(c.words + QStringList{QStringLiteral("-h")}).out, help.out)
            << qPrintable(name);
        // --help placed before the command words must give the same text as --help after them.
        EXPECT_EQ(run(QStringList{QStringLiteral("--help")} + c.words).out, help.out)
            << qPrintable(name);
    }
}

TEST_F(CommandLineTest, GeneralHelpListsTheCommandsAndTheGlobalOptions)
{
    const CliRun help = run({QStringLiteral("--help")});
    ASSERT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith(QLatin1String("Usage: brex-cli [options] COMMAND")));
    QStringList described = describedOptions(help.out);
    // --version appears only in the general help, in addition to the global options and --help.
    QStringList expected = GlobalOptions + QStringList{"--help", "--version"};
    std::sort(described.begin(), described.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(described, expected) << qPrintable(help.out);
    for (const char* command : {"countries", "grades", "search designation", "search standard",
                                "search composition", "demo create", "synth"})
        EXPECT_TRUE(help.out.contains(
            QRegularExpression(QStringLiteral("\\n  %1\\s+\\S").arg(QLatin1String(command)))))
            << command;
    // The password is never offered as an option in help.
    EXPECT_FALSE(help.out.contains(QLatin1String("--password")));

    // A command of two words lists its second words.
    const CliRun search = run({QStringLiteral("search"), QStringLiteral("--help")});
    ASSERT_EQ(search.status, 0);
    // search on its own is not a full command, so its help lists its second words instead of
    // options of one command.
    EXPECT_TRUE(search.out.startsWith(
        QLatin1String("Usage: brex-cli search [options] designation|standard|composition")));
    EXPECT_TRUE(search.out.contains(QLatin1String("\n  search composition ")));
    // Only the search commands belong in this help.
    EXPECT_FALSE(search.out.contains(QLatin1String("\n  grades ")));
}

TEST_F(CommandLineTest, OnlyTheCommandThatDrawsNeedsAPainter)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    // Only the parse is tested, so the application is built over stdout and stderr but never run.
    const cli::Application application(out, err);
    struct Case {
        QStringList arguments;
        bool draws;
    };
    // Only a real demo create line draws. A help request, a line the parser refuses, or "demo"
    // used as an option value or a search pattern does not.
    const QList<Case> cases = {
        {{"demo", "create"}, true},
        {{"--data", "/tmp/x", "demo", "create", "--if-missing"}, true},
        {{"demo", "create", "--help"}, false},
        {{"demo"}, false},
        {{"search", "designation", "demo"}, false},
        {{"--data", "demo", "grades"}, false},
        {{"grades", "--countries", "demo"}, false},
        {{"demo", "create", "--colour"}, false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(application.needsGraphics(c.arguments), c.draws)
            << qPrintable(c.arguments.join(QLatin1Char(' ')));
}

} // namespace
