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

// The shell's own load of the package's rows, exported by the shell beforehand: on SQLite
// into a new database file, on PostgreSQL into tables of their own beside the data.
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

    Timing load(int runs) const
    {
        QStringList commands;
        if (sqlite())
            commands << QStringLiteral("ATTACH '%1' AS source").arg(sourceFile());
        for (const QString& table : m_tables) {
            if (sqlite()) {
                commands << QStringLiteral("CREATE TABLE %1 AS SELECT * FROM source.%1 WHERE 0")
                                .arg(table)
                         << QStringLiteral(".import --csv '%1' %2").arg(rowsFile(table), table);
            } else {
                commands
                    << QStringLiteral("CREATE TABLE %1 (LIKE %2)").arg(loaded(table), table)
                    << QStringLiteral("\\copy %1 FROM '%2'").arg(loaded(table), rowsFile(table));
            }
        }
        const ReferenceShell loading =
            sqlite() ? ReferenceShell::sqlite(targetFile()).writing() : m_shell;
        const Timing timing = loading.runScript(commands, runs, [this] { clear(); });
        clear();
        return timing;
    }

private:
    bool sqlite() const { return m_shell.backend() == db::Backend::Sqlite; }
    QString rowsFile(const QString& table) const { return QDir(m_folder).filePath(table); }
    QString sourceFile() const
    {
        return QDir(m_server.folder).filePath(m_server.physicalName(Ferrous));
    }
    QString targetFile() const { return QDir(m_folder).filePath(QStringLiteral("loaded.sqlite")); }
    static QString loaded(const QString& table) { return QStringLiteral("bench_loaded_") + table; }

    void clear() const
    {
        if (sqlite()) {
            QFile::remove(targetFile());
            return;
        }
        auto c = db::Connection::open(m_server.withDatabase(Ferrous));
        for (const QString& table : m_tables)
            c->execute(QStringLiteral("DROP TABLE IF EXISTS %1").arg(loaded(table)));
    }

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
    const Timing ours =
        timeProgram(update, runs, cliEnvironment, [&server] { forgetTheMonth(server); });

    const QString rows = QDir(tempFolder).filePath(QStringLiteral("rows"));
    QDir().mkpath(rows);
    const ShellLoad reference(server, shell, package.tables, rows);
    const Timing best = reference.exportRows() ? reference.load(runs) : Timing{};
    const QString name = QStringLiteral("update from a package (%1 rows), best plan: %2 of the "
                                        "same rows")
                             .arg(thousands(package.rows), shell.backend() == db::Backend::Sqlite
                                                               ? QStringLiteral(".import")
                                                               : QStringLiteral("\\copy"));
    figures.push_back({name, ours.seconds, best.seconds, QStringLiteral("≤ 2 × best plan"),
                       ours.ok() && best.ok() && ours.seconds <= MostRatio * best.seconds});
    figures.push_back({QStringLiteral("peak memory of the update (MB): %1").arg(ours.peakMb), -1,
                       -1, QStringLiteral("< 150 MB"), ours.ok() && ours.peakMb < MostPeakMb});
    return figures;
}

} // namespace bench
