// Opens a result of a million grades and reads its first and last blocks, on SQLite and (when
// the test server's variables are set) on PostgreSQL, next to the sqlite3 shell reading the
// same rows. Prints times, ratios and the peak memory of this process.
#include "db/Connection.h"
#include "db/Dialect.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

// fill inserts in chunks of 1000, so a value that is not a multiple of 1000 would be rounded up to
// the next multiple.
constexpr int Rows = 1000000;
// Passed to openResult as the block size, and also used as the LIMIT of the shell's reads so that
// both read the same number of rows.
constexpr int Block = 256;
const QString Query = QStringLiteral("SELECT zeme, norma, znacka, znac, cislo_int, key_int FROM vse ORDER BY zeme, key_int");

// ru_maxrss is a high-water mark, so after both backends it reports the larger of the two.
long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void fill(db::Connection& c)
{
    const auto& d = c.dialect();
    // %1 is the text type, %2 the integer type and %3 the code type, taken from this connection's
    // dialect.
    c.execute(QStringLiteral("CREATE TABLE vse (zeme %3, norma %1, znacka %1, znac %1, cislo_int %2, key_int %2)")
                  .arg(d.textType(), d.integerType(), d.codeType()));
    static const char* countries[] = {"AUS", "CZE", "DEU", "FRA", "GBR", "ITA", "JPN", "USA", "SVK", "RUS"};
    // All the INSERTs run in one transaction and are committed once at the end.
    c.beginTransaction();
    for (int first = 0; first < Rows; first += 1000) {
        QString sql = QStringLiteral("INSERT INTO vse VALUES ");
        for (int k = first; k < first + 1000; ++k) {
            // For k = 1234 this writes ('GBR', 'NORMA 257', 'G1234', 'G1234', 1234, 1234), and
            // every row except the last in the chunk is followed by a comma.
            sql += QStringLiteral("('%1', 'NORMA %2', 'G%3', 'G%3', %4, %3)%5")
                       .arg(QLatin1String(countries[k % 10]))
                       .arg(k % 977)
                       .arg(k)
                       .arg(k % 50000)
                       .arg(k + 1 < first + 1000 ? QStringLiteral(",") : QString());
        }
        c.execute(sql);
    }
    c.commit();
}

double sqliteShellSeconds(const QString& file, const QString& sql)
{
    QElapsedTimer t;
    t.start();
    QProcess p;
    // The time includes starting and ending the sqlite3 process as well as the query.
    p.start(QStringLiteral("sqlite3"), {file, sql});
    p.waitForFinished(-1);
    // Only the exit code is checked; -1 marks a failure.
    if (p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e9;
}

void measure(const char* label, db::Connection& c, const QString& sqliteFile)
{
    QElapsedTimer t;
    t.start();
    auto rs = c.openResult(Query, Block);
    const double open = t.nsecsElapsed() / 1e9;
    t.restart();
    // This first value read is what makes the result fetch its first block, so it is timed apart
    // from opening.
    const QString first = rs->value(0, QStringLiteral("znacka")).toString();
    const double firstBlock = t.nsecsElapsed() / 1e9;
    t.restart();
    // Reads the last row, which needs the block at the end of the result.
    const QString last = rs->value(rs->rowCount() - 1, QStringLiteral("znacka")).toString();
    const double lastBlock = t.nsecsElapsed() / 1e9;
    std::printf("%-10s rows %d  open %.3f s  first block %.4f s (%s)  last block %.4f s (%s)  blocks read %d\n",
                label, rs->rowCount(), open, firstBlock, qPrintable(first), lastBlock, qPrintable(last),
                rs->blocksFetched());
    if (!sqliteFile.isEmpty()) {
        // The shell reaches the last block with OFFSET, which must step over all the earlier rows
        // in order.
        const double shellFirst = sqliteShellSeconds(sqliteFile, Query + QStringLiteral(" LIMIT %1").arg(Block));
        const double shellLast = sqliteShellSeconds(
            sqliteFile, Query + QStringLiteral(" LIMIT %1 OFFSET %2").arg(Block).arg(Rows - Block));
        // Our figure is the sum of all three steps, compared with two full shell runs that each
        // start their own process.
        const double ours = open + firstBlock + lastBlock;
        std::printf("%-10s sqlite3 shell: first block %.3f s, last block %.3f s; ours (open + both) %.3f s, "
                    "ratio to the shell's two reads %.2f\n",
                    "", shellFirst, shellLast, ours, ours / (shellFirst + shellLast));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    db::ConnectionParams lite;
    lite.folder = folder.path();
    lite.database = QStringLiteral("BENCH");
    lite.createIfMissing = true;
    {
        auto c = db::Connection::open(lite);
        QElapsedTimer t;
        t.start();
        fill(*c);
        std::printf("SQLite     filled %d rows in %.1f s\n", Rows, t.nsecsElapsed() / 1e9);
        // The shell opens the file that physicalName gives for the database, in the same folder.
        measure("SQLite", *c, QDir(folder.path()).filePath(lite.physicalName(lite.database)));
    }

    const auto env = QProcessEnvironment::systemEnvironment();
    if (env.contains(QStringLiteral("BREX_TEST_PG_SERVER"))) {
        auto server = db::ConnectionParams::fromServerText(env.value(QStringLiteral("BREX_TEST_PG_SERVER")),
                                                           env.value(QStringLiteral("BREX_TEST_PG_USER")),
                                                           env.value(QStringLiteral("BREX_TEST_PG_PASSWORD")), QString());
        auto admin = db::Connection::open(server);
        // Dropping first means a database left by an earlier run does not make CREATE fail.
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS brex_bench"));
        // template0 is needed to choose a collation and ctype that differ from template1.
        admin->execute(QStringLiteral("CREATE DATABASE brex_bench TEMPLATE template0 ENCODING 'UTF8' "
                                      "LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'"));
        {
            auto c = db::Connection::open(server.withDatabase(QStringLiteral("brex_bench")));
            // Created before fill makes its table.
            c->execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
            QElapsedTimer t;
            t.start();
            fill(*c);
            std::printf("PostgreSQL filled %d rows in %.1f s\n", Rows, t.nsecsElapsed() / 1e9);
            // An empty file name skips the shell comparison, which only sqlite3 can make.
            measure("PostgreSQL", *c, QString());
        }
        // Runs after the inner scope has closed the connection, since PostgreSQL will not drop a
        // database that still has connections open.
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS brex_bench"));
    }
    std::printf("peak memory of this process: %ld MiB\n", peakMemoryKb() / 1024);
    return 0;
}
