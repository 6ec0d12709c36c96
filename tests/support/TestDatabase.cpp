/*
 * Gives each test its own scratch database server: a temporary folder for SQLite, or, for
 * PostgreSQL, the server named by environment variables with a database name prefix unique to this
 * process and object. createDatabase records each logical name it makes, and the destructor drops
 * every recorded one. BothBackends wires this into GoogleTest's SetUp and TearDown for tests run
 * once per backend, skipping when PostgreSQL is not configured unless BREX_TEST_PG_REQUIRED is
 * "1".
 */
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <atomic>

namespace testsupport
{
namespace
{

QString env(const char* name)
{
    // An unset variable reads as an empty string.
    return QProcessEnvironment::systemEnvironment().value(QString::fromLatin1(name));
}

std::unique_ptr<db::Connection> adminConnection(const db::ConnectionParams& server)
{
    // Without a database the connection goes to the server itself, which is needed because
    // PostgreSQL will not drop the database a session is connected to.
    db::ConnectionParams admin = server;
    admin.database.clear();
    admin.databasePrefix.clear();
    return db::Connection::open(admin);
}

} // namespace

ScratchServer::ScratchServer(db::Backend backend)
{
    // Shared by every instance, so the prefixes in one process run "t4242_0_", "t4242_1_" and so
    // on.
    static std::atomic<int> counter{0};
    m_params.backend = backend;
    if (backend == db::Backend::Sqlite) {
        // The folder and every file in it go when the object is destroyed.
        m_folder = std::make_unique<QTemporaryDir>();
        m_params.folder = m_folder->path();
        return;
    }
    const QString server = env("BREX_TEST_PG_SERVER");
    if (server.isEmpty()) {
        m_unavailable = QStringLiteral("no test PostgreSQL server (BREX_TEST_PG_SERVER unset)");
        return;
    }
    m_params = db::ConnectionParams::fromServerText(server, env("BREX_TEST_PG_USER"),
                                                    env("BREX_TEST_PG_PASSWORD"), QString());
    m_params.databasePrefix =
        QStringLiteral("t%1_%2_").arg(QCoreApplication::applicationPid()).arg(counter.fetch_add(1));
}

ScratchServer::~ScratchServer()
{
    // Iterates over a copy, because dropDatabase removes the name from m_created.
    for (const QString& name : QStringList(m_created))
        dropDatabase(name);
}

std::unique_ptr<db::Connection> ScratchServer::createDatabase(const QString& logicalName)
{
    if (m_params.backend == db::Backend::Sqlite) {
        db::ConnectionParams p = m_params.withDatabase(logicalName);
        // Lets open create the database file instead of failing on a missing one.
        p.createIfMissing = true;
        m_created << logicalName;
        return db::Connection::open(p);
    }
    const QString physical = m_params.physicalName(logicalName);
    {
        auto admin = adminConnection(m_params);
        // A run that crashed may have left one behind under a reused process number.
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(physical));
        // Built from template0 with C collation, so ordering does not depend on the cluster's
        // locale.
        admin->execute(QStringLiteral("CREATE DATABASE %1 TEMPLATE template0 ENCODING 'UTF8' "
                                      "LC_COLLATE 'C' LC_CTYPE 'C.UTF-8'")
                           .arg(physical));
    }
    m_created << logicalName;
    auto c = connect(logicalName);
    // Each new database needs the extension installed in it.
    c->execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS citext"));
    return c;
}

std::unique_ptr<db::Connection> ScratchServer::connect(const QString& logicalName) const
{
    return db::Connection::open(m_params.withDatabase(logicalName));
}

void ScratchServer::dropDatabase(const QString& logicalName)
{
    m_created.removeAll(logicalName);
    // Errors are swallowed so the destructor never throws; a database already gone does not count
    // as an error either.
    try {
        if (m_params.backend == db::Backend::Sqlite) {
            const QString path = QDir(m_params.folder).filePath(m_params.physicalName(logicalName));
            QFile::remove(path);
            // SQLite's write-ahead log and shared-memory files sit beside the database and are
            // removed with it.
            QFile::remove(path + QStringLiteral("-wal"));
            QFile::remove(path + QStringLiteral("-shm"));
            return;
        }
        auto admin = adminConnection(m_params);
        admin->execute(QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)")
                           .arg(m_params.physicalName(logicalName)));
    } catch (const db::DbError&) {
    }
}

void BothBackends::SetUp()
{
    server = std::make_unique<ScratchServer>(GetParam());
    if (!server->unavailableReason().isEmpty()) {
        if (env("BREX_TEST_PG_REQUIRED") == QLatin1String("1"))
            FAIL() << server->unavailableReason().toStdString();
        GTEST_SKIP() << server->unavailableReason().toStdString();
    }
    connection = server->createDatabase();
}

void BothBackends::TearDown()
{
    // The connection closes before the server drops its database.
    connection.reset();
    server.reset();
}

std::string backendName(const ::testing::TestParamInfo<db::Backend>& info)
{
    return info.param == db::Backend::Sqlite ? "Sqlite" : "Postgres";
}

} // namespace testsupport
