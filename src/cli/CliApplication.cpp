/*
 * Runs one command line for brex-cli. The constructor hands CommandLine the fixed list of commands
 * and takes the default password lookup. run parses the line and answers version and help itself.
 * For a command it builds a CommandContext from the global options and the streams, then runs the
 * command. Every exception that escapes is mapped by reportFailure to an error line and an exit
 * status: 2 for a UsageError and 1 for anything else.
 */
#include "CliApplication.h"

#include "AnalysisCheckCommand.h"
#include "CliErrors.h"
#include "CompositionSearchCommand.h"
#include "CountriesCommand.h"
#include "DemoCommand.h"
#include "EquivalentsCommands.h"
#include "GradeCommands.h"
#include "MechanicalCommands.h"
#include "PackageCommands.h"
#include "PasswordLookup.h"
#include "SynthCommand.h"

namespace cli
{
namespace
{

// The order here is the order of the "Commands:" list in the help, and of the modes offered when
// several commands share a first word.
std::vector<std::unique_ptr<Command>> allCommands()
{
    std::vector<std::unique_ptr<Command>> commands;
    commands.push_back(std::make_unique<CountriesCommand>());
    commands.push_back(std::make_unique<GradesCommand>());
    commands.push_back(std::make_unique<DesignationSearchCommand>());
    commands.push_back(std::make_unique<StandardSearchCommand>());
    commands.push_back(std::make_unique<CompositionSearchCommand>());
    commands.push_back(std::make_unique<AnalysisCheckCommand>());
    commands.push_back(std::make_unique<SimilarityEquivalentsCommand>());
    commands.push_back(std::make_unique<CompositionEquivalentsCommand>());
    commands.push_back(std::make_unique<PropertiesCommand>());
    commands.push_back(std::make_unique<TypesCommand>());
    commands.push_back(std::make_unique<DemoCommand>());
    commands.push_back(std::make_unique<SynthCommand>());
    commands.push_back(std::make_unique<PackageKeygenCommand>());
    commands.push_back(std::make_unique<PackageBuildCommand>());
    commands.push_back(std::make_unique<PackageVerifyCommand>());
    commands.push_back(std::make_unique<UpdateCommand>());
    return commands;
}

} // namespace

Application::Application(QTextStream& out, QTextStream& err)
    : m_out(out), m_err(err), m_password(defaultPasswordLookup()), m_commandLine(allCommands())
{
}

Application::~Application() = default;

bool Application::needsGraphics(const QStringList& arguments) const
{
    // The line is parsed in full here and again by run; any usage error means no graphics, and run
    // reports that error later.
    try {
        const ParsedLine line = m_commandLine.parse(arguments);
        return line.request == ParsedLine::Request::Run &&
               line.command->drawsPictures(*line.options);
    } catch (const UsageError&) {
        return false;
    }
}

int Application::reportFailure(const QString& message, int status)
{
    // Output written so far is flushed first, so it appears before the error message when both
    // streams reach the same terminal.
    m_out.flush();
    // simplified() folds a multi-line message into the single line the program promises.
    m_err << "brex-cli: " << message.simplified() << Qt::endl;
    return status;
}

int Application::run(const QStringList& words)
{
    try {
        const ParsedLine line = m_commandLine.parse(words);
        switch (line.request) {
        case ParsedLine::Request::Version:
            m_out << "brex-cli " << BREX_VERSION << Qt::endl;
            return 0;
        case ParsedLine::Request::Help:
            m_out << line.helpText;
            m_out.flush();
            return 0;
        case ParsedLine::Request::Run:
            break;
        }
        // A context is built only for a command run, so help and version never resolve a server or
        // ask for a password.
        CommandContext context(GlobalOptions::read(*line.options), m_out, m_err, m_server,
                               m_password);
        // The command's parser stays owned by line, which outlives this call, so arguments.options
        // stays valid throughout run.
        const int status = line.command->run({*line.options, line.positional}, context);
        m_out.flush();
        return status;
    } catch (const UsageError& e) {
        // These handlers come before std::exception, which would otherwise also catch UsageError
        // and CommandFailed, since both derive from std::runtime_error.
        return reportFailure(QString::fromStdString(e.what()), 2);
    } catch (const CommandFailed& e) {
        return reportFailure(QString::fromStdString(e.what()), 1);
    } catch (const db::DbError& e) {
        // A DbError is reported by its server message.
        return reportFailure(e.serverMessage(), 1);
    } catch (const std::exception& e) {
        return reportFailure(QString::fromStdString(e.what()), 1);
    }
}

} // namespace cli
