/*
 * Provides the harness the CLI tests share. runCli drives cli::Application in process over string
 * streams and collects the status and both outputs in a CliRun, whose helpers split stdout into
 * lines, TSV rows or header-keyed records. demoServer makes one scratch server per backend on
 * first use and fills it with demo create. A global test environment creates the graphics
 * application that demo create's drawing needs before any test runs. At the end it drops the demo
 * databases and destroys the servers before the application is destroyed.
 */
#include "CliTestSupport.h"

#include "CliApplication.h"
#include "DiagramModule.h"

#include "support/TestDatabase.h"

#include <QTextStream>
#include <map>
#include <memory>

namespace clitest
{
namespace
{

std::map<db::Backend, std::unique_ptr<testsupport::ScratchServer>>& demoServers()
{
    // A function-local static, so the map exists before its first use from any test file and both
    // demoServer and the environment's TearDown reach the same instance.
    static std::map<db::Backend, std::unique_ptr<testsupport::ScratchServer>> servers;
    return servers;
}

// The demo pictures are drawn by the diagram module, which makes the graphics application the
// way brex-cli does; the demo servers go when the tests are done.
class CliEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // argc and argv are static because the application object keeps referring to them for its
        // whole lifetime.
        static int argc = 1;
        static char name[] = "cli_tests";
        static char* argv[] = {name, nullptr};
        m_application = cli::DiagramModule::makeGraphicsApplication(argc, argv);
    }
    void TearDown() override
    {
        for (auto& [backend, server] : demoServers()) {
            server->dropDatabase(QStringLiteral("BREX32_Z"));
            server->dropDatabase(QStringLiteral("BREX32_NZ"));
        }
        // The servers go before the application, the reverse of the order in which they came into
        // being.
        demoServers().clear();
        m_application.reset();
    }

private:
    std::unique_ptr<QCoreApplication> m_application;
};

// Registration happens during static initialisation, and Google Test takes ownership of the
// environment it is given.
[[maybe_unused]] const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new CliEnvironment);

} // namespace

QStringList CliRun::outLines() const
{
    QStringList lines = out.split(QLatin1Char('\n'));
    // Output ending in a newline splits into a final empty entry, which is dropped: "a\nb\n" gives
    // two lines, and empty output gives none at all.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<QStringList> CliRun::table() const
{
    QList<QStringList> rows;
    for (const QString& line : outLines())
        rows << line.split(QLatin1Char('\t'));
    return rows;
}

QList<std::map<QString, QString>> CliRun::records() const
{
    QList<std::map<QString, QString>> out;
    const QList<QStringList> rows = table();
    // Row 0 is the header, so r starts at 1; with empty output the loop never runs and front() is
    // never reached.
    for (qsizetype r = 1; r < rows.size(); ++r) {
        std::map<QString, QString> record;
        for (qsizetype c = 0; c < rows.front().size(); ++c)
            record[rows.front()[c]] = rows[r].value(c);
        out << record;
    }
    return out;
}

CliRun runCli(const std::optional<db::ConnectionParams>& server, const QStringList& arguments)
{
    CliRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    cli::Application application(out, err);
    if (server)
        application.setServer(*server);
    // The lookup always answers with an empty password, so no run can stop and wait for input.
    application.setPasswordLookup([] { return QString(); });
    run.status = application.run(arguments);
    // QTextStream buffers its writes, so without these flushes run.out and run.err could still
    // miss text when they are returned.
    out.flush();
    err.flush();
    return run;
}

db::ConnectionParams demoServer(db::Backend backend)
{
    auto& server = demoServers()[backend];
    // The first call for a backend creates and fills the server, and later calls only return its
    // parameters.
    if (!server) {
        server = std::make_unique<testsupport::ScratchServer>(backend);
        const CliRun made =
            runCli(server->params(), {QStringLiteral("demo"), QStringLiteral("create")});
        // A failed create is recorded but still cached, so it is not retried and the tests that
        // use the server fail on their own checks.
        if (made.status != 0)
            ADD_FAILURE() << "demo create failed: " << made.err.toStdString();
    }
    return server->params();
}

} // namespace clitest
