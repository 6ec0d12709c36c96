#include "ReferenceShell.h"

namespace bench
{

ReferenceShell ReferenceShell::sqlite(const QString& file)
{
    ReferenceShell shell;
    shell.m_backend = db::Backend::Sqlite;
    shell.m_arguments = {QStringLiteral("sqlite3"), QStringLiteral("-readonly"), file};
    return shell;
}

ReferenceShell ReferenceShell::postgres(const db::ConnectionParams& server, const QString& database)
{
    ReferenceShell shell;
    shell.m_backend = db::Backend::Postgres;
    shell.m_arguments = {QStringLiteral("psql"),
                         QStringLiteral("-X"),
                         QStringLiteral("-q"),
                         QStringLiteral("-A"),
                         QStringLiteral("-t"),
                         QStringLiteral("-v"),
                         QStringLiteral("ON_ERROR_STOP=1"),
                         QStringLiteral("-h"),
                         server.host,
                         QStringLiteral("-p"),
                         QString::number(server.port),
                         QStringLiteral("-U"),
                         server.user,
                         QStringLiteral("-d"),
                         server.physicalName(database)};
    shell.m_environment = {QStringLiteral("PGPASSWORD=") + server.password};
    return shell;
}

QStringList ReferenceShell::command(const QString& sql) const
{
    QStringList command = m_arguments;
    if (m_backend == db::Backend::Postgres)
        command << QStringLiteral("-c");
    return command << sql;
}

Timing ReferenceShell::run(const QString& sql, int runs) const
{
    return timeProgram(command(sql), runs, m_environment);
}

double ReferenceShell::statementSeconds(const QString& sql, int runs) const
{
    const Timing statement = run(sql, runs);
    const Timing start = run(QStringLiteral("SELECT 1"), runs);
    if (!statement.ok() || !start.ok())
        return -1;
    return std::max(statement.seconds - start.seconds, 0.0005);
}

QString ReferenceShell::character(int code) const
{
    return QStringLiteral("%1(%2)")
        .arg(m_backend == db::Backend::Postgres ? QStringLiteral("chr") : QStringLiteral("char"))
        .arg(code);
}

} // namespace bench
