/*
 * Creates, drops and replaces whole databases, either as SQLite files in one data folder or as
 * PostgreSQL databases reached through an admin connection. Every public operation branches on the
 * backend. Each name passes through physicalName, which rejects anything but letters, digits,
 * underscore and dot before it is spliced into a statement. A build is expected to run createEmpty
 * on a staging name, fill it, close its connection and then call moveInPlace. drop removes a
 * staging copy after a failure.
 */
#include "demo/DatabaseCreator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace demo
{
namespace
{

// Removes the main file and its WAL, shared-memory and journal companions. Failed removals, such
// as absent files, are ignored, so this also works when the database does not exist.
void removeSqliteFiles(const QString& path)
{
    for (const QString& suffix :
         {QString(), QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")})
        QFile::remove(path + suffix);
}

} // namespace

DatabaseCreator::DatabaseCreator(db::ConnectionParams server) : m_server(std::move(server))
{
    // The stored parameters name no database; each operation picks one through withDatabase or the
    // admin connection.
    m_server.database.clear();
}

QString DatabaseCreator::stagingName(const QString& targetName)
{
    // For example, "steel" is built as "steel_NEW".
    return targetName + QStringLiteral("_NEW");
}

// Database names go into statements as identifiers: only fixed names and the configured
// prefix make them, and they are checked to be plain.
QString DatabaseCreator::physicalName(const QString& logicalName) const
{
    const QString name = m_server.physicalName(logicalName);
    // The pattern is anchored at both ends, so a name with a space, quote or semicolon throws
    // here. Identifiers cannot be bound as parameters the way values are.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_.]+$"));
    if (!plain.match(name).hasMatch())
        throw db::DbError(db::ErrorKind::Other,
                          QStringLiteral("Unusable database name %1.").arg(name));
    return name;
}

QString DatabaseCreator::sqlitePath(const QString& logicalName) const
{
    return QDir(m_server.folder).filePath(physicalName(logicalName));
}

std::unique_ptr<db::Connection> DatabaseCreator::adminConnection() const
{
    // The copy has no database and no prefix. It is used for statements that act on whole
    // databases.
    db::ConnectionParams admin = m_server;
    admin.databasePrefix.clear();
    return db::Connection::open(admin);
}

bool DatabaseCreator::exists(const QString& logicalName) const
{
    // For SQLite, a database exists when its main file does. For PostgreSQL, scalar yields an
    // invalid value when no catalog row matches. Here the name is bound as a value.
    if (m_server.backend == db::Backend::Sqlite)
        return QFileInfo::exists(sqlitePath(logicalName));
    return adminConnection()
        ->scalar(QStringLiteral("SELECT 1 FROM pg_database WHERE datname = ?"),
                 {physicalName(logicalName)})
        .isValid();
}

void DatabaseCreator::drop(const QString& logicalName)
{
    if (m_server.backend == db::Backend::Sqlite) {
        removeSqliteFiles(sqlitePath(logicalName));
        return;
    }
    // IF EXISTS makes dropping a missing database a no-op. FORCE ends other sessions on it instead
    // of failing.
    adminConnection()->execute(
        QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(physicalName(logicalName)));
}

std::unique_ptr<db::Connection> DatabaseCreator::createEmpty(const QString& logicalName)
{
    // Dropping first means a leftover staging database from an earlier failed run is never reused.
    drop(logicalName);
    db::ConnectionParams target = m_server.withDatabase(logicalName);
    if (m_server.backend == db::Backend::Sqlite) {
        // mkpath also succeeds when the folder already exists. createIfMissing then lets the open
        // create the file.
        if (!QDir().mkpath(m_server.folder))
            throw db::DbError(
                db::ErrorKind::ServerUnreachable,
                QStringLiteral("Cannot make the data folder %1.").arg(m_server.folder));
        target.createIfMissing = true;
        return db::Connection::open(target);
    }
    // The database is created from template0 with C collation and UTF-8 encoding.
    adminConnection()->execute(
        QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                       "LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'")
            .arg(physicalName(logicalName)));
    auto connection = db::Connection::open(target);
    // Extensions are installed per database, so citext is created inside the new one.
    connection->execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    return connection;
}

void DatabaseCreator::moveInPlace(const QString& stagingName, const QString& targetName)
{
    if (m_server.backend == db::Backend::Sqlite) {
        const QString from = sqlitePath(stagingName);
        const QString to = sqlitePath(targetName);
        // QFile::rename does not overwrite an existing file, so the target's files go first.
        removeSqliteFiles(to);
        if (!QFile::rename(from, to))
            throw db::DbError(db::ErrorKind::Other,
                              QStringLiteral("Cannot rename %1 to %2.").arg(from, to));
        // Only the staging name's companion files can remain here, because its main file has been
        // renamed.
        removeSqliteFiles(from);
        return;
    }
    auto admin = adminConnection();
    // The target name is free once this statement has run. The rename then fails if any session
    // still uses the staging database.
    admin->execute(
        QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(physicalName(targetName)));
    admin->execute(QStringLiteral("ALTER DATABASE %1 RENAME TO %2")
                       .arg(physicalName(stagingName), physicalName(targetName)));
}

} // namespace demo
