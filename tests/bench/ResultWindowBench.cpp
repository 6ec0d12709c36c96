// The grade table window of all countries on a synthetic database of a million grades (SQLite,
// and PostgreSQL with --postgres when the test server's variables are set): the real window,
// off the screen, opens, goes to its last row, marks everything, filters, finds and closes.
// Prints each step's time, the blocks of rows the grid read and the peak memory of this
// process, next to the sqlite3 shell reading the same grades.
//
//   bench_result_window [--grades N] [--folder DIR] [--postgres] [--screenshot PREFIX]
//
// --screenshot saves the first screen of each backend as PREFIX-sqlite.png / -postgresql.png.
//
// A folder that already holds BREX32_Z.sqlite is used as it is; otherwise the database is
// built there (or in a temporary folder) first.
#include "data/GradeQueries.h"
#include "data/SystemSchema.h"
#include "db/ResultSet.h"
#include "demo/SynthBuilder.h"
#include "gui/ResultsTestHost.h"
#include "results/ResultTableModel.h"
#include "results/frmTabZeme.h"
#include "widgets/MessageBoxSeam.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTableView>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace
{

long peakMemoryMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

class Stopwatch
{
public:
    Stopwatch() { m_clock.start(); }
    // Seconds since the last lap.
    double lap()
    {
        const double seconds = static_cast<double>(m_clock.nsecsElapsed()) / 1e9;
        m_clock.restart();
        return seconds;
    }

private:
    QElapsedTimer m_clock;
};

void report(const char* step, double seconds, const frmTabZeme& window)
{
    const db::ResultSet* rows = window.commands().rows();
    std::printf("  %-28s %8.3f s   rows %8d   blocks read %4d   peak %5ld MB\n", step, seconds,
                rows ? rows->rowCount() : 0, rows ? rows->blocksFetched() : 0, peakMemoryMb());
    std::fflush(stdout);
}

// The grid paints what the screen shows now.
void paint(frmTabZeme& window)
{
    QCoreApplication::processEvents();
    window.grid()->viewport()->repaint();
}

void runWindow(const char* label, db::Connection& connection, const QString& temp,
               const QString& screenshot)
{
    std::printf("%s\n", label);
    guitest::ResultsTestHost host(connection, data::DatabaseKind::Ferrous, temp);
    Stopwatch clock;
    auto* window =
        new frmTabZeme(host, results::GradeTableCountries::all(data::DatabaseKind::Ferrous));
    window->resize(1000, 700);
    if (!window->open()) {
        std::printf("  the window did not open\n");
        delete window;
        return;
    }
    window->show();
    window->activated();
    paint(*window);
    report("open all countries", clock.lap(), *window);
    // A picture of the first screen, to look at the window as a user sees it.
    if (!screenshot.isEmpty())
        window->grab().save(screenshot);

    window->commands().setCurrentRow(window->commands().rowCount() - 1);
    window->grid()->scrollToBottom();
    paint(*window);
    report("scroll to the last row", clock.lap(), *window);

    window->commands().OznacVse(true);
    paint(*window);
    report("mark all", clock.lap(), *window);

    window->Predej(data::designationCondition(QStringLiteral("X5*")));
    paint(*window);
    report("filter (designation X5*)", clock.lap(), *window);

    window->commands().ToggleFind(true);
    window->commands().Otevri_Vyhl_Rec(data::designationCondition(QStringLiteral("X5CrNi*")));
    paint(*window);
    report("find X5CrNi* in the filter", clock.lap(), *window);

    window->commands().setZT(false);
    window->commands().Prvni();
    paint(*window);
    report("back to all countries", clock.lap(), *window);

    window->close();
    delete window;
    std::printf("  %-28s %8.3f s   peak %5ld MB\n", "close (drop, clear marks)", clock.lap(),
                peakMemoryMb());
}

double sqliteShellSeconds(const QString& file, const QString& sql)
{
    Stopwatch clock;
    QProcess shell;
    shell.setStandardOutputFile(QProcess::nullDevice());
    shell.start(QStringLiteral("sqlite3"), {file, sql});
    shell.waitForFinished(-1);
    return shell.exitCode() == 0 ? clock.lap() : -1;
}

QString argumentAfter(const QStringList& arguments, const QString& name, const QString& fallback)
{
    const qsizetype at = arguments.indexOf(name);
    return at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1) : fallback;
}

QString screenshotOf(const QStringList& arguments, const char* backend)
{
    const QString prefix = argumentAfter(arguments, QStringLiteral("--screenshot"), QString());
    return prefix.isEmpty() ? QString()
                            : QStringLiteral("%1-%2.png").arg(prefix, QLatin1String(backend));
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    MessageBoxSeam::enable(); // a message box must not wait for a person
    const QStringList arguments = QCoreApplication::arguments();
    const qint64 grades =
        argumentAfter(arguments, QStringLiteral("--grades"), QStringLiteral("1000000"))
            .toLongLong();
    QTemporaryDir scratch;
    const QString folder = argumentAfter(arguments, QStringLiteral("--folder"), scratch.path());
    QTemporaryDir temp;

    db::ConnectionParams lite;
    lite.folder = folder;
    demo::SynthOptions options;
    options.factsFolder = QStringLiteral(BREX_RESOURCE_DIR "/demo");
    options.grades = grades;
    const QString file = QDir(folder).filePath(QStringLiteral("BREX32_Z.sqlite"));
    if (!QFileInfo::exists(file)) {
        Stopwatch clock;
        demo::SynthBuilder(lite, options).build();
        std::printf("built %lld grades in %.1f s\n", static_cast<long long>(grades), clock.lap());
    }
    {
        auto connection = db::Connection::open(lite.withDatabase(QStringLiteral("BREX32_Z")));
        data::schema::ensureMarksTable(*connection);
        runWindow("SQLite", *connection, temp.path(), screenshotOf(arguments, "sqlite"));
    }
    const QString allGrades =
        data::gradeTableQuery(data::DatabaseKind::Ferrous, QString(), QString());
    std::printf("sqlite3 shell, every grade of all countries to /dev/null: %.3f s\n",
                sqliteShellSeconds(file, allGrades));
    std::printf(
        "sqlite3 shell, count of the grades of all countries:      %.3f s\n",
        sqliteShellSeconds(file, QStringLiteral("SELECT COUNT(*) FROM (%1)").arg(allGrades)));

    const auto env = QProcessEnvironment::systemEnvironment();
    if (arguments.contains(QStringLiteral("--postgres")) &&
        env.contains(QStringLiteral("BREX_TEST_PG_SERVER"))) {
        db::ConnectionParams server = db::ConnectionParams::fromServerText(
            env.value(QStringLiteral("BREX_TEST_PG_SERVER")),
            env.value(QStringLiteral("BREX_TEST_PG_USER")),
            env.value(QStringLiteral("BREX_TEST_PG_PASSWORD")), QString());
        server.databasePrefix = QStringLiteral("bench_rw_");
        options.replace = true;
        Stopwatch clock;
        demo::SynthBuilder(server, options).build();
        std::printf("built %lld grades on PostgreSQL in %.1f s\n", static_cast<long long>(grades),
                    clock.lap());
        {
            auto connection = db::Connection::open(server.withDatabase(QStringLiteral("BREX32_Z")));
            data::schema::ensureMarksTable(*connection);
            runWindow("PostgreSQL", *connection, temp.path(),
                      screenshotOf(arguments, "postgresql"));
        }
        auto admin = db::Connection::open(server);
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                           .arg(server.physicalName(QStringLiteral("BREX32_Z"))));
    }
    return 0;
}
