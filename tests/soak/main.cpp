// brex-soak: several workstations at work on one database at once for a set time, then a look
// for anything they left behind. Exits 0 when nothing failed and nothing was left.
#include "SoakRun.h"

#include "app/TextTable.h"
#include "db/DbError.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTextStream>

namespace
{

// Reads the option as an int. Text that is not a number, zero, or a negative value throws
// invalid_argument naming the option; for example, "--seconds 0" gives "--seconds needs a positive
// number", which main turns into exit code 2.
int positive(const QCommandLineParser& parser, const QString& option)
{
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value <= 0)
        throw std::invalid_argument("--" + option.toStdString() + " needs a positive number");
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs several workstations against one database at once and checks that they leave "
        "nothing behind. The password of a server is taken from PGPASSWORD."));
    parser.addHelpOption();
    // Each option carries a value name and, except for data and user, a default used when it is
    // not given.
    parser.addOptions({
        {QStringLiteral("backend"), QStringLiteral("sqlite or postgres."), QStringLiteral("B"),
         QStringLiteral("sqlite")},
        {QStringLiteral("workstations"), QStringLiteral("How many work at once."),
         QStringLiteral("N"), QStringLiteral("4")},
        {QStringLiteral("seconds"), QStringLiteral("How long they work."), QStringLiteral("S"),
         QStringLiteral("60")},
        {QStringLiteral("seed"), QStringLiteral("The seed of every workstation's choices."),
         QStringLiteral("N"), QStringLiteral("1")},
        {QStringLiteral("grades"), QStringLiteral("Grades of the soak database made when missing."),
         QStringLiteral("N"), QStringLiteral("3000")},
        {QStringLiteral("data"),
         QStringLiteral("SQLite: the folder of the databases (a new temporary one by default)."),
         QStringLiteral("DIR")},
        {QStringLiteral("server"), QStringLiteral("PostgreSQL: host[:port]."),
         QStringLiteral("HOST"), QStringLiteral("127.0.0.1")},
        {QStringLiteral("user"), QStringLiteral("PostgreSQL: the login."), QStringLiteral("USER")},
        {QStringLiteral("prefix"),
         QStringLiteral("PostgreSQL: put before the database names, so that the soak never "
                        "works on the real ones."),
         QStringLiteral("P"), QStringLiteral("soak_")},
    });
    parser.process(application);

    soak::SoakOptions options;
    qint64 grades = 0;
    try {
        options.workstations = positive(parser, QStringLiteral("workstations"));
        options.seconds = positive(parser, QStringLiteral("seconds"));
        // The seed goes through the same check, so a seed of 0 cannot be given.
        options.seed = static_cast<quint64>(positive(parser, QStringLiteral("seed")));
        grades = positive(parser, QStringLiteral("grades"));
    } catch (const std::invalid_argument& e) {
        err << e.what() << Qt::endl;
        // Bad arguments exit with 2. A failed soak or a thrown error exits with 1, and a clean run
        // with 0.
        return 2;
    }
    // The temporary folder lives until main returns and is removed then. It holds the SQLite
    // databases when --data is not given.
    QTemporaryDir scratch;
    const QString backend = parser.value(QStringLiteral("backend"));
    if (backend == QLatin1String("sqlite")) {
        options.server.backend = db::Backend::Sqlite;
        options.server.folder = parser.isSet(QStringLiteral("data"))
                                    ? parser.value(QStringLiteral("data"))
                                    : scratch.path();
    } else if (backend == QLatin1String("postgres")) {
        // The server text gives host and optional port. The password comes from PGPASSWORD, and
        // the last argument is left empty.
        options.server = db::ConnectionParams::fromServerText(
            parser.value(QStringLiteral("server")), parser.value(QStringLiteral("user")),
            QProcessEnvironment::systemEnvironment().value(QStringLiteral("PGPASSWORD")),
            QString());
        // The prefix goes before every database name, "soak_" by default.
        options.server.databasePrefix = parser.value(QStringLiteral("prefix"));
    } else {
        err << "--backend is sqlite or postgres" << Qt::endl;
        return 2;
    }
    // The workstations' own data folders always go under the temporary folder, even when --data
    // names another place for the databases.
    options.dataFolder = scratch.path();
    // Czech is set before the database is prepared and the run starts.
    app::setCurrentLanguage(app::lang::Czech);
    try {
        soak::prepareDatabase(options.server, grades, options.seed);
        const soak::SoakReport report = soak::runSoak(options);
        QTextStream(stdout) << report.summary();
        return report.passed() ? 0 : 1;
    } catch (const db::DbError& e) {
        err << e.serverMessage() << Qt::endl;
    } catch (const std::exception& e) {
        err << e.what() << Qt::endl;
    }
    return 1;
}
