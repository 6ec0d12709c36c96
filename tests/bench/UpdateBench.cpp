#include "UpdateBench.h"

#include "data/PerformedUpdates.h"
#include "data/SystemSchema.h"
#include "db/Connection.h"
#include "db/SqlText.h"
#include "update/PackageBuilder.h"
#include "update/PackageSignature.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QThread>

#include <optional>

#include <unistd.h>

namespace bench
{
namespace
{

const QString Ferrous = QStringLiteral("BREX32_Z");
// A month no real package carries: every run applies it anew.
constexpr int Year = 99;
constexpr int Month = 12;
constexpr double MostRatio = 2.0;
constexpr long MostPeakMb = 150;

QString thousands(qint64 value)
{
    return QLocale(QLocale::English).toString(value);
}

// Each run applies the same month again.
void forgetTheMonth(const db::ConnectionParams& server)
{
    auto c = db::Connection::open(server.withDatabase(Ferrous));
    data::schema::ensureUpdatesTable(*c);
    c->execute(QStringLiteral("DELETE FROM AktualHotovo WHERE Provedeno = ") +
               sql::quoteLiteral(data::performedUpdateText(2000 + Year, Month)));
}

// The shell's own load of the package's rows, exported by the shell beforehand, to the end state
// the update leaves: the same tables, keys, indexes and text index, and the statistics. On SQLite
// into a new database file (.import, then the indexes, in one transaction; ANALYZE after it as
// the update does), on PostgreSQL into a schema of its own beside the data (\copy into tables
// without keys, then the keys and indexes and ANALYZE, all in one transaction). The statements
// are read from the catalogue of the database the update has just made, so both sides build
// exactly the same things.
class ShellLoad
{
public:
    ShellLoad(const db::ConnectionParams& server, const ReferenceShell& shell,
              const QStringList& tables, const QString& folder)
        : m_server(server), m_shell(shell), m_tables(tables), m_folder(folder)
    {
    }

    bool exportRows() const
    {
        QStringList commands;
        if (sqlite())
            commands << QStringLiteral(".mode csv");
        for (const QString& table : m_tables) {
            if (sqlite())
                commands << QStringLiteral(".once '%1'").arg(rowsFile(table))
                         << QStringLiteral("SELECT * FROM %1").arg(table);
            else
                commands << QStringLiteral("\\copy %1 TO '%2'").arg(table, rowsFile(table));
        }
        return m_shell.execute(commands);
    }

    // The shell's load as a program, each run into a place made empty first.
    Program program() const
    {
        auto c = db::Connection::open(m_server.withDatabase(Ferrous));
        const QStringList commands = sqlite() ? sqliteScript(*c) : postgresScript(*c);
        const ReferenceShell loading =
            sqlite() ? ReferenceShell::sqlite(targetFile()).writing() : m_shell;
        return loading.script(
            commands, [this] { clear(); }, serverCpu());
    }

    void clear() const
    {
        if (sqlite()) {
            QFile::remove(targetFile());
            QFile::remove(targetFile() + QStringLiteral("-journal"));
            return;
        }
        auto c = db::Connection::open(m_server.withDatabase(Ferrous));
        c->execute(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(Schema));
    }

    // The server's processor time so far, for a server on this machine: its backends' time is
    // added to the postmaster's children's time once each ends and is reaped.
    std::function<double()> serverCpu() const
    {
        if (sqlite())
            return {};
        auto c = db::Connection::open(m_server.withDatabase(Ferrous));
        const QString backend = c->scalar(QStringLiteral("SELECT pg_backend_pid()")).toString();
        QFile status(QStringLiteral("/proc/%1/status").arg(backend));
        if (!status.open(QIODevice::ReadOnly))
            return {};
        QString postmaster;
        for (const QByteArray& line : status.readAll().split('\n')) {
            if (line.startsWith("PPid:"))
                postmaster = QString::fromLatin1(line.mid(5).trimmed());
        }
        return [postmaster] {
            QThread::msleep(300); // the postmaster reaps an ended backend shortly after
            QFile stat(QStringLiteral("/proc/%1/stat").arg(postmaster));
            if (!stat.open(QIODevice::ReadOnly))
                return 0.0;
            // After the command in parentheses: fields 3 on; cutime and cstime are 16 and 17.
            const QByteArray text = stat.readAll();
            const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
            if (fields.size() < 15)
                return 0.0;
            return (fields[13].toDouble() + fields[14].toDouble()) /
                   static_cast<double>(sysconf(_SC_CLK_TCK));
        };
    }

private:
    bool sqlite() const { return m_shell.backend() == db::Backend::Sqlite; }
    bool ofPackage(const QString& table) const
    {
        return m_tables.contains(table, Qt::CaseInsensitive);
    }
    QString rowsFile(const QString& table) const { return QDir(m_folder).filePath(table); }
    QString targetFile() const { return QDir(m_folder).filePath(QStringLiteral("loaded.sqlite")); }

    // The tables as the update made them (with their keys), the rows, the indexes, the text
    // index with its triggers filled in one pass; the statistics after the commit.
    QStringList sqliteScript(db::Connection& c) const
    {
        QStringList tables, indexes, textIndexes, triggers;
        c.forEachRow(
            QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master WHERE "
                           "sql IS NOT NULL ORDER BY rowid"),
            [&](const db::Connection::Row& row) {
                const QString type = row[0].toString();
                const QString name = row[1].toString();
                const QString sql = row[3].toString();
                if (type == QLatin1String("table") && ofPackage(name))
                    tables << sql;
                else if (type == QLatin1String("table") &&
                         sql.startsWith(QLatin1String("CREATE VIRTUAL TABLE"), Qt::CaseInsensitive))
                    textIndexes << name;
                else if (type == QLatin1String("index") && ofPackage(row[2].toString()))
                    indexes << sql;
                else if (type == QLatin1String("trigger") && ofPackage(row[2].toString()))
                    triggers << sql;
            });
        QStringList commands{QStringLiteral("BEGIN")};
        commands << tables;
        for (const QString& table : m_tables)
            commands << QStringLiteral(".import --csv '%1' %2").arg(rowsFile(table), table);
        commands << indexes;
        for (const QString& name : textIndexes) {
            commands << c.scalar(QStringLiteral("SELECT sql FROM sqlite_master WHERE name = ?"),
                                 {name})
                            .toString();
            commands << QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(name);
        }
        commands << triggers << QStringLiteral("COMMIT") << QStringLiteral("ANALYZE");
        return commands;
    }

    // The tables without keys, the rows (written frozen and visible to all, as the VACUUM after
    // the update leaves them), then every key and index the update left and the statistics, in
    // the one transaction psql runs the script in.
    QStringList postgresScript(db::Connection& c) const
    {
        QStringList commands{QStringLiteral("CREATE SCHEMA ") + Schema,
                             QStringLiteral("SET search_path = %1, public").arg(Schema)};
        for (const QString& table : m_tables)
            commands << QStringLiteral("CREATE TABLE %1.%2 (LIKE public.%2)").arg(Schema, table)
                     << QStringLiteral("\\copy %1.%2 FROM '%3' WITH (FREEZE)")
                            .arg(Schema, table, rowsFile(table));
        // The keys first, then the indexes that are not a key's, each moved into the schema.
        c.forEachRow(
            QStringLiteral(
                "SELECT table_name, statement FROM (SELECT 1 AS step, oid AS ord, "
                "conrelid::regclass::text AS table_name, format('ALTER TABLE %1.%I ADD "
                "CONSTRAINT %I %s', conrelid::regclass::text, conname, "
                "pg_get_constraintdef(oid)) AS statement FROM pg_constraint WHERE connamespace "
                "= 'public'::regnamespace AND conrelid <> 0 UNION ALL SELECT 2, "
                "(quote_ident(indexname))::regclass::oid, tablename::text, replace(indexdef, "
                "' ON public.', ' ON %1.') FROM pg_indexes i WHERE schemaname = 'public' AND "
                "NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conindid = "
                "(quote_ident(i.indexname))::regclass)) AS statements ORDER BY step, ord")
                .arg(Schema),
            [&](const db::Connection::Row& row) {
                if (ofPackage(row[0].toString()))
                    commands << row[1].toString();
            });
        for (const QString& table : m_tables)
            commands << QStringLiteral("ANALYZE %1.%2").arg(Schema, table);
        return commands;
    }

    inline static const QString Schema = QStringLiteral("bench_loaded");
    db::ConnectionParams m_server;
    const ReferenceShell& m_shell;
    QStringList m_tables;
    QString m_folder;
};

} // namespace

std::vector<Figure> measureUpdate(const db::ConnectionParams& server, const ReferenceShell& shell,
                                  const QStringList& cli, const QStringList& cliEnvironment,
                                  const QString& tempFolder, int runs)
{
    std::vector<Figure> figures;
    const update::SigningKeys keys = update::generateSigningKeys();
    update::BuildOptions options;
    options.outputFolder = QDir(tempFolder).filePath(QStringLiteral("package"));
    options.year = Year;
    options.month = Month;
    options.privateKey = keys.privateKey;
    Stopwatch building;
    update::BuildResult package;
    {
        auto c = db::Connection::open(server.withDatabase(Ferrous));
        package = update::buildPackage(*c, data::DatabaseKind::Ferrous, options);
    }
    figures.push_back({QStringLiteral("package build (%1 tables, %2 rows, %3 MB)")
                           .arg(package.tables.size())
                           .arg(thousands(package.rows))
                           .arg(package.totalSize >> 20),
                       building.seconds(), -1, QString(), std::nullopt});

    QStringList update = cli;
    update << QStringLiteral("update") << QStringLiteral("--from") << package.descriptorPath
           << QStringLiteral("--public-key") << QString::fromLatin1(keys.publicKey);
    const QString rows = QDir(tempFolder).filePath(QStringLiteral("rows"));
    QDir().mkpath(rows);
    const ShellLoad reference(server, shell, package.tables, rows);
    // The update first, so that the reference builds what it has left in the catalogue; then
    // the two take turns, so that both meet the same load of a machine shared with other work.
    Trials ours(
        {update, cliEnvironment, [&server] { forgetTheMonth(server); }, reference.serverCpu()});
    std::optional<Trials> shellLoad;
    if (ours.warmUp() && reference.exportRows()) {
        shellLoad.emplace(reference.program());
        if (shellLoad->warmUp()) {
            for (int i = 0; i < runs; ++i) {
                if (!ours.run() || !shellLoad->run())
                    break;
            }
        }
        reference.clear();
    }
    const Timing best = shellLoad ? shellLoad->timing() : Timing{};
    const Timing mine = ours.timing();
    const QString name =
        QStringLiteral("update from a package (%1 rows), best plan: %2 of the same rows, then "
                       "the same keys, indexes and statistics; processor time ours %3 s, best "
                       "plan %4 s")
            .arg(thousands(package.rows), shell.backend() == db::Backend::Sqlite
                                              ? QStringLiteral(".import")
                                              : QStringLiteral("\\copy"))
            .arg(mine.cpuSeconds, 0, 'f', 1)
            .arg(best.cpuSeconds, 0, 'f', 1);
    figures.push_back({name, mine.seconds, best.seconds, QStringLiteral("≤ 2 × best plan"),
                       mine.ok() && best.ok() && mine.seconds <= MostRatio * best.seconds});
    figures.push_back({QStringLiteral("peak memory of the update (MB): %1").arg(mine.peakMb), -1,
                       -1, QStringLiteral("< 150 MB"), mine.ok() && mine.peakMb < MostPeakMb});
    return figures;
}

} // namespace bench
