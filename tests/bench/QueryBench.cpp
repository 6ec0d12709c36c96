// Builds a synthetic database of a million grades with brex-cli, then runs the searches by
// designation and by standard and the grade table through brex-cli and the same statements
// through the sqlite3 shell. Prints the build time, each query's best time of three runs,
// the ratio brex-cli / sqlite3 and the peak memory of each process.
//
//   bench_queries [--grades N] [--folder DIR]
//
// brex-cli and sqlite3 write their rows to /dev/null; both are timed from start to exit.
#include "data/ElementLists.h"
#include "data/GradeQueries.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// posix_spawnp receives this as the child's environment, so both programs run with this process's
// variables.
extern char** environ;

namespace
{

// A status of -1 means the program did not start, did not exit normally, or failed in bestOfThree.
// peakKb holds ru_maxrss, which Linux reports in kilobytes.
struct Measured {
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

// Runs a program with its output sent to /dev/null and measures its wall time and peak
// resident memory.
Measured runProcess(const QStringList& command)
{
    // The byte arrays are all stored before any pointer is taken, so no char* points into a vector
    // that may still reallocate.
    std::vector<QByteArray> storage;
    std::vector<char*> argv;
    for (const QString& word : command)
        storage.push_back(word.toLocal8Bit());
    for (QByteArray& word : storage)
        argv.push_back(word.data());
    // posix_spawn requires argv to end with a null pointer.
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Only standard output goes to /dev/null; error messages still reach the terminal.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    // Started before the spawn, so the time includes the program's start-up and its whole run up
    // to exit.
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    Measured m;
    // posix_spawnp searches PATH for a bare name such as sqlite3. On failure m keeps status -1,
    // and callers treat the run as failed.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", argv[0]);
        posix_spawn_file_actions_destroy(&actions);
        return m;
    }
    int status = 0;
    rusage usage{};
    // wait4 returns the rusage of this one child, so ru_maxrss is that child's own peak and not a
    // sum over earlier children.
    wait4(pid, &status, 0, &usage);
    m.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    m.peakKb = usage.ru_maxrss;
    // A child ended by a signal reports -1 rather than a status.
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    posix_spawn_file_actions_destroy(&actions);
    return m;
}

// The first failing run is returned as it is. Otherwise the result keeps the shortest time and the
// largest peak: runs of 1.2, 1.0 and 1.1 s give 1.0 s.
Measured bestOfThree(const QStringList& command)
{
    Measured best;
    for (int i = 0; i < 3; ++i) {
        const Measured m = runProcess(command);
        if (m.status != 0)
            return m;
        // The i == 0 case is needed because best.seconds starts at 0, which no run would beat.
        if (i == 0 || m.seconds < best.seconds)
            best.seconds = m.seconds;
        best.peakKb = std::max(best.peakKb, m.peakKb);
        best.status = 0;
    }
    return best;
}

struct Query {
    const char* name;
    QStringList arguments; // of brex-cli
    QString statement;     // the same query for the sqlite3 shell
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line buffering prints each result row as soon as it is measured, even when output goes to a
    // pipe.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QStringList args = app.arguments();
    qint64 grades = 1000000;
    QString folder;
    // Arguments are read as name-value pairs. An unknown name is skipped with its value, and a
    // lone last argument is ignored. A non-numeric --grades becomes 0.
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--grades"))
            grades = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--folder"))
            folder = args[i + 1];
    }
    // Always created and removed at exit, but used only when --folder is not given.
    QTemporaryDir scratch;
    if (folder.isEmpty())
        folder = scratch.path();
    QDir().mkpath(folder);
    const QString cli = QStringLiteral(BREX_CLI_PATH);
    const QString database = QDir(folder).filePath(QStringLiteral("BREX32_Z.sqlite"));

    std::printf("synthetic database: %lld grades in %s\n", grades, qPrintable(folder));
    // A fixed seed makes repeated builds produce the same grades, so timings can be compared
    // between runs.
    const Measured built =
        runProcess({cli, QStringLiteral("--data"), folder, QStringLiteral("synth"),
                    QStringLiteral("--grades"), QString::number(grades), QStringLiteral("--seed"),
                    QStringLiteral("1"), QStringLiteral("--force")});
    if (built.status != 0) {
        std::fprintf(stderr, "brex-cli synth failed\n");
        return 1;
    }
    // Sizes are in whole MB. A missing database file shows as 0.
    std::printf("build: %.1f s, peak memory %ld MB, file %lld MB\n\n", built.seconds,
                built.peakKb / 1024, QFileInfo(database).size() / (1024 * 1024));

    const QString all; // every country of the database
    const QString czeDeu = data::countryCondition({QStringLiteral("CZE"), QStringLiteral("DEU")});
    // Each query pairs the brex-cli arguments with SQL built by the same data functions, so both
    // programs read the same rows.
    const std::vector<Query> queries = {
        {"designation X5CrNi*",
         {QStringLiteral("search"), QStringLiteral("designation"), QStringLiteral("X5CrNi*")},
         data::gradeSearchQuery(db::Backend::Sqlite, QString(), all,
                                data::designationCondition(QStringLiteral("X5CrNi*")))},
        {"standard DIN 17440",
         {QStringLiteral("search"), QStringLiteral("standard"), QStringLiteral("--kind"),
          QStringLiteral("DIN"), QStringLiteral("--number"), QStringLiteral("17440")},
         data::gradeSearchQuery(
             db::Backend::Sqlite, QString(), all,
             data::standardCondition(QStringLiteral("DIN"), QStringLiteral("17440")))},
        {"grade table CZE,DEU",
         {QStringLiteral("grades"), QStringLiteral("--countries"), QStringLiteral("CZE,DEU")},
         data::gradeTableQuery(data::DatabaseKind::Ferrous, QString(), czeDeu)},
        {"grade table, all countries",
         {QStringLiteral("grades")},
         data::gradeTableQuery(data::DatabaseKind::Ferrous, QString(), QString())},
    };
    std::printf("%-28s %10s %10s %7s %12s %12s\n", "query", "brex-cli", "sqlite3", "ratio",
                "brex-cli MB", "sqlite3 MB");
    for (const Query& q : queries) {
        const Measured ours =
            bestOfThree(QStringList{cli, QStringLiteral("--data"), folder} + q.arguments);
        // -readonly keeps the shell from changing the database. The ';' ends the statement given
        // as the last argument.
        const Measured shell = bestOfThree({QStringLiteral("sqlite3"), QStringLiteral("-readonly"),
                                            database, q.statement + QLatin1Char(';')});
        // The first query to fail stops the whole benchmark with exit code 1.
        if (ours.status != 0 || shell.status != 0) {
            std::fprintf(stderr, "%s failed (brex-cli %d, sqlite3 %d)\n", q.name, ours.status,
                         shell.status);
            return 1;
        }
        // A ratio above 1 means brex-cli took longer than sqlite3 on that query.
        std::printf("%-28s %9.3fs %9.3fs %7.2f %12ld %12ld\n", q.name, ours.seconds, shell.seconds,
                    ours.seconds / shell.seconds, ours.peakKb / 1024, shell.peakKb / 1024);
    }
    return 0;
}
