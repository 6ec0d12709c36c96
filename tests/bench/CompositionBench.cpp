// The search by chemical composition on a synthetic database of a million grades: the found-
// standards window's way (its working table made by the core on one connection), brex-cli
// printing the grades, and the sqlite3 shell running the same statement, the same condition.
// Prints each query's best time of three runs, the grades it found and the ratios to sqlite3.
//
//   bench_composition [--grades N] [--folder DIR] [--reuse]
//
// --reuse keeps a database already built in DIR. Printed rows go to /dev/null.
#include "data/ElementLists.h"
#include "data/SystemSchema.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

// The path of brex-cli comes from the macro BREX_CLI_PATH.
const QString CliPath = QStringLiteral(BREX_CLI_PATH);

// Seconds a program takes from start to exit, its output thrown away; negative when it fails.
double runProgram(const QString& program, const QStringList& arguments)
{
    // Both outputs go to the null device, so the cost of printing is counted but no pipe can fill
    // up and stall the child.
    QProcess process;
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    // waitForFinished(-1) waits without a limit. A failure to start, a crash or a non-zero exit
    // code all give -1.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return -1;
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

double bestOfThree(const std::function<double()>& run)
{
    // The first negative result is returned at once, so a single failure fails the whole
    // measurement. Example: 0.4, 0.3, 0.5 gives 0.3.
    double best = -1;
    for (int i = 0; i < 3; ++i) {
        const double seconds = run();
        if (seconds < 0)
            return seconds;
        if (best < 0 || seconds < best)
            best = seconds;
    }
    return best;
}

struct Search {
    const char* name;
    QString limits;        // as brex-cli takes them
    QStringList countries; // none: all
};

// Fills a composition entry from brex-cli's limits text: "EL=min-max" items joined by ';', with
// either bound possibly empty. Example: "C=0.2-0.5;Mn=-1.8" sets C to "0,2" and "0,5", and Mn to
// "" and "1,8".
equivalents::CompositionEntry entryOf(const QString& limits)
{
    equivalents::CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    for (const QString& item : limits.split(QLatin1Char(';'))) {
        const QString element = item.section(QLatin1Char('='), 0, 0);
        const QString range = item.section(QLatin1Char('='), 1);
        const int row = entry.rowOf(element);
        QString minimum = range.section(QLatin1Char('-'), 0, 0);
        QString maximum = range.section(QLatin1Char('-'), 1);
        // Points become commas before the limits go into the entry, the form the search names also
        // use.
        entry.setLimit(row, equivalents::LimitColumn::Minimum, minimum.replace('.', ','));
        entry.setLimit(row, equivalents::LimitColumn::Maximum, maximum.replace('.', ','));
    }
    return entry;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Line-buffered stdout, so each result line appears as soon as it is printed, even when output
    // is piped.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList args = app.arguments();
    qint64 grades = 1000000;
    QString folder;
    const bool reuse = args.contains(QStringLiteral("--reuse"));
    // Each flag takes the following argument as its value, so a flag in last place is ignored. A
    // grade count that is not a number becomes 0.
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == QLatin1String("--grades"))
            grades = args[i + 1].toLongLong();
        else if (args[i] == QLatin1String("--folder"))
            folder = args[i + 1];
    }
    // The scratch folder is made even when --folder is given; it is removed, together with
    // anything built in it, when main returns.
    QTemporaryDir scratch;
    if (folder.isEmpty())
        folder = scratch.path();
    QDir().mkpath(folder);
    const QString file = QDir(folder).filePath(QStringLiteral("BREX32_Z.sqlite"));

    // With --reuse and an existing file the build is skipped; otherwise brex-cli's synth command
    // builds the database, and its time is printed.
    if (!reuse || !QFileInfo::exists(file)) {
        std::printf("building a synthetic database of %lld grades in %s\n", grades,
                    qPrintable(folder));
        const double built = runProgram(
            CliPath, {QStringLiteral("--data"), folder, QStringLiteral("synth"),
                      QStringLiteral("--grades"), QString::number(grades), QStringLiteral("--seed"),
                      QStringLiteral("1"), QStringLiteral("--force")});
        if (built < 0) {
            std::fprintf(stderr, "brex-cli synth failed\n");
            return 1;
        }
        std::printf("build: %.1f s\n", built);
    }

    db::ConnectionParams params;
    params.folder = folder;
    auto connection = db::Connection::open(params.withDatabase(QStringLiteral("BREX32_Z")));
    // As at a login: the view of grades with their limits.
    data::schema::ensureGradesWithComposition(*connection, data::DatabaseKind::Ferrous);
    const qint64 total =
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toLongLong();
    std::printf("database: %lld grades, file %lld MB\n\n", total,
                QFileInfo(file).size() / (1024 * 1024));

    // Limits use the brex-cli form "element=min-max", with an empty side for an open bound; only
    // the last search also limits the countries.
    const std::vector<Search> searches = {
        {"C 0,2 - 0,5", QStringLiteral("C=0.2-0.5"), {}},
        {"Mn 1,8 alone", QStringLiteral("Mn=1.8-"), {}},
        {"Cr at most 0,9", QStringLiteral("Cr=-0.9"), {}},
        {"C, Mn, Cr", QStringLiteral("C=0.2-0.5;Mn=-1.8;Cr=0.9-"), {}},
        {"C, Mn, Cr in CZE, DEU",
         QStringLiteral("C=0.2-0.5;Mn=-1.8;Cr=0.9-"),
         {QStringLiteral("CZE"), QStringLiteral("DEU")}},
    };
    std::printf("%-24s %9s %11s %11s %11s %11s %8s %8s\n", "search", "found", "window",
                "sqlite3 tbl", "brex-cli", "sqlite3", "win/sql", "cli/sql");
    // The window's working table. Every search reuses this name, and it is dropped at the end.
    const QString table = QStringLiteral("pracnalez1x1");
    for (const Search& s : searches) {
        // The condition and the SELECT are built once per search, so the window and both sqlite3
        // runs test the same condition and the same statement.
        const QString condition = equivalents::compositionCondition(entryOf(s.limits));
        const QString select = equivalents::compositionSearchQuery(condition, s.countries);
        // Every window run sets found; the printed count is the one from the last run.
        int found = 0;
        // The window is timed inside this process on the already open connection, so it does not
        // pay for starting a program or opening the file, as the other three measurements do.
        const double window = bestOfThree([&] {
            QElapsedTimer clock;
            clock.start();
            found = equivalents::RunCompositionSearch(*connection, table, condition, s.countries);
            return static_cast<double>(clock.nsecsElapsed()) / 1e9;
        });
        // This run mirrors the window's way: a read-only shell puts the matching rows into a
        // temporary table and counts them.
        const double shellTable = bestOfThree([&] {
            return runProgram(QStringLiteral("sqlite3"),
                              {QStringLiteral("-readonly"), file,
                               QStringLiteral("CREATE TEMP TABLE t AS ") + select +
                                   QStringLiteral("; SELECT COUNT(*) FROM t;")});
        });
        QStringList cliArguments{QStringLiteral("--data"), folder, QStringLiteral("search"),
                                 QStringLiteral("composition"), s.limits};
        if (!s.countries.isEmpty())
            cliArguments << QStringLiteral("--countries") << s.countries.join(QLatin1Char(','));
        const double cli = bestOfThree([&] { return runProgram(CliPath, cliArguments); });
        // The plain sqlite3 run prints every matching row, which goes to the null device.
        const double shell = bestOfThree([&] {
            return runProgram(QStringLiteral("sqlite3"),
                              {QStringLiteral("-readonly"), file, select + QLatin1Char(';')});
        });
        // Any failed measurement stops the benchmark with exit code 1.
        if (window < 0 || shellTable < 0 || cli < 0 || shell < 0) {
            std::fprintf(stderr, "%s failed\n", s.name);
            return 1;
        }
        // win/sql compares the window with the same statement written into a temporary table;
        // cli/sql compares brex-cli with sqlite3 printing the rows. A value below 1 means faster
        // than sqlite3.
        std::printf("%-24s %9d %10.3fs %10.3fs %10.3fs %10.3fs %8.2f %8.2f\n", s.name, found,
                    window, shellTable, cli, shell, window / shellTable, cli / shell);
    }
    // The dialect supplies the statement that drops the working table if it exists.
    connection->execute(connection->dialect().dropTableIfExists(table));
    return 0;
}
