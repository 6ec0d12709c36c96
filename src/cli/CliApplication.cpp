#include "CliApplication.h"

#include "ArgumentList.h"
#include "CliErrors.h"
#include "CountriesCommand.h"
#include "DemoCommand.h"
#include "GradeCommands.h"
#include "PasswordLookup.h"
#include "SynthCommand.h"

namespace cli
{

Application::Application(QTextStream& out, QTextStream& err)
    : m_out(out), m_err(err), m_password(defaultPasswordLookup())
{
    m_commands.push_back(std::make_unique<CountriesCommand>());
    m_commands.push_back(std::make_unique<GradesCommand>());
    m_commands.push_back(std::make_unique<SearchCommand>());
    m_commands.push_back(std::make_unique<DemoCommand>());
    m_commands.push_back(std::make_unique<SynthCommand>());
}

Application::~Application() = default;

bool Application::needsGraphics(const QStringList& arguments)
{
    return arguments.contains(QStringLiteral("demo"));
}

void Application::printUsage(QTextStream& stream) const
{
    stream << "usage: brex-cli [--data DIR | --server HOST[:PORT] --user U] [--db Z|NZ] "
              "[--lang cs|sk|en|de] [--format tsv|json] COMMAND"
           << Qt::endl;
    for (const auto& command : m_commands)
        stream << "  brex-cli " << command->usage() << Qt::endl;
    stream << "The password of --server comes from BREX_PASSWORD or the keyring." << Qt::endl;
}

int Application::run(const QStringList& words)
{
    try {
        ArgumentList arguments(words);
        if (arguments.takeFlag(QStringLiteral("--version"))) {
            m_out << "brex-cli " << BREX_VERSION << Qt::endl;
            return 0;
        }
        if (arguments.takeFlag(QStringLiteral("--help")) ||
            arguments.takeFlag(QStringLiteral("-h"))) {
            printUsage(m_out);
            return 0;
        }
        GlobalOptions options = GlobalOptions::take(arguments);
        const QString name = arguments.takePositional();
        if (name.isEmpty())
            throw UsageError(QStringLiteral("no command given (brex-cli --help lists them)"));
        for (const auto& command : m_commands) {
            if (command->name() != name)
                continue;
            CommandContext context(std::move(options), m_out, m_err, m_server, m_password);
            const int status = command->run(arguments, context);
            m_out.flush();
            return status;
        }
        throw UsageError(
            QStringLiteral("unknown command %1 (brex-cli --help lists them)").arg(name));
    } catch (const UsageError& e) {
        m_out.flush();
        m_err << "brex-cli: " << QString::fromStdString(e.what()).simplified() << Qt::endl;
        return 2;
    } catch (const CommandFailed& e) {
        m_out.flush();
        m_err << "brex-cli: " << QString::fromStdString(e.what()).simplified() << Qt::endl;
        return 1;
    } catch (const db::DbError& e) {
        m_out.flush();
        m_err << "brex-cli: " << e.serverMessage().simplified() << Qt::endl;
        return 1;
    } catch (const std::exception& e) {
        m_out.flush();
        m_err << "brex-cli: " << QString::fromStdString(e.what()).simplified() << Qt::endl;
        return 1;
    }
}

} // namespace cli
