/*
 * Decides where the chosen database lives and opens it. server() picks a caller-set server first,
 * then --server with the password lookup, then a SQLite folder from --data or the default one. It
 * caches the result, so the password is asked for at most once. openDatabase turns each kind of
 * connection failure into a CommandFailed message that names the database and place. It refuses a
 * database without the vse table unless mayBeEmpty is set, and makes sure the search keys exist
 * before returning.
 */
#include "CommandContext.h"

#include "CliErrors.h"
#include "app/SystemServices.h"
#include "app/TextTable.h"
#include "data/SearchKeyMigration.h"
#include "db/Catalog.h"

#include <QDir>

namespace cli
{

CommandContext::CommandContext(GlobalOptions options, QTextStream& out, QTextStream& err,
                               std::optional<db::ConnectionParams> server, PasswordLookup password)
    : m_options(std::move(options)), m_out(out), m_err(err), m_server(std::move(server)),
      m_password(std::move(password))
{
}

db::ConnectionParams CommandContext::server() const
{
    // A server set by the caller wins over every option and is returned as given, without the
    // application name set below.
    if (m_server)
        return *m_server;
    // server() is called several times per command (by openDatabase and whereText), so the cache
    // keeps the password lookup to a single call.
    if (m_resolved)
        return *m_resolved;
    db::ConnectionParams params;
    if (!m_options.server.isEmpty()) {
        // Without a password lookup the server is given an empty password.
        params = db::ConnectionParams::fromServerText(
            m_options.server, m_options.user, m_password ? m_password() : QString(), QString());
    } else {
        params.backend = db::Backend::Sqlite;
        // A relative --data folder is resolved against the current directory, so the "in ..."
        // message shows a full path.
        params.folder = m_options.dataFolder.isEmpty() ? app::dataFolder()
                                                       : QDir(m_options.dataFolder).absolutePath();
    }
    params.applicationName = QStringLiteral("brex-cli");
    m_resolved = params;
    return params;
}

QString CommandContext::databaseName() const
{
    return data::databaseName(m_options.database);
}

QString CommandContext::whereText() const
{
    const db::ConnectionParams params = server();
    if (params.backend == db::Backend::Sqlite)
        return QStringLiteral("in %1").arg(QDir::toNativeSeparators(params.folder));
    return QStringLiteral("on %1").arg(params.serverText());
}

std::unique_ptr<db::Connection> CommandContext::openDatabase(bool mayBeEmpty) const
{
    std::unique_ptr<db::Connection> connection;
    try {
        connection = db::Connection::open(server().withDatabase(databaseName()));
    } catch (const db::DbError& e) {
        // Only a real server is reported as unreachable by name; mid(3) drops the "on " that
        // whereText puts in front.
        const bool embedded = server().backend == db::Backend::Sqlite;
        if (!embedded && e.kind() == db::ErrorKind::ServerUnreachable)
            throw CommandFailed(QStringLiteral("cannot reach the server %1: %2")
                                    .arg(whereText().mid(3), e.serverMessage().simplified()));
        // For SQLite, an unreachable error also lands here and is reported as a missing database,
        // alongside a missing object on either backend.
        if (e.kind() == db::ErrorKind::ObjectMissing ||
            e.kind() == db::ErrorKind::ServerUnreachable)
            throw CommandFailed(QStringLiteral("no database %1 %2 (brex-cli demo create makes one)")
                                    .arg(databaseName(), whereText()));
        throw CommandFailed(e.serverMessage().simplified());
    }
    // The statements sent, in the trace the program writes with the same switch: what a slow
    // or failing command asked the database.
    if (qEnvironmentVariableIntValue("BREX_TRACE") == 1)
        connection->setStatementObserver([](const QString& statement) {
            // One static stream is shared by every traced statement; it writes straight to the
            // process's stderr, not to the context's err stream.
            static QTextStream trace(stderr);
            trace << statement.simplified() << Qt::endl;
        });
    // No vse table means no grades. With mayBeEmpty the connection is returned before
    // ensureSearchKeys, which is never run on such a database.
    if (!db::Catalog(*connection).tableExists(QStringLiteral("vse"))) {
        if (mayBeEmpty)
            return connection;
        throw CommandFailed(
            QStringLiteral("the database %1 %2 holds no grades").arg(databaseName(), whereText()));
    }
    try {
        // Search keys are checked and added on every open, so a command can rely on them
        // afterwards.
        data::ensureSearchKeys(*connection, m_options.database);
    } catch (const db::DbError& e) {
        throw CommandFailed(QStringLiteral("the search keys of %1 %2 could not be added: %3")
                                .arg(databaseName(), whereText(), e.serverMessage().simplified()));
    }
    return connection;
}

QString CommandContext::jazykData() const
{
    return app::JazykData(m_options.jazyk);
}

} // namespace cli
