#pragma once

#include "BenchTiming.h"

#include "db/ConnectionParams.h"

// The database's own shell (sqlite3 or psql) running a statement: the reference every benchmark
// is compared with, given the best indexed statement for the same rows.
namespace bench
{

class ReferenceShell
{
public:
    static ReferenceShell sqlite(const QString& file);
    static ReferenceShell postgres(const db::ConnectionParams& server, const QString& database);

    db::Backend backend() const { return m_backend; }
    // The same shell allowed to write: statements that make working tables run in it too.
    ReferenceShell writing() const;
    // The shell from its start to its exit.
    Timing run(const QString& sql, int runs) const;
    // Several statements or shell commands (".import", "\copy") in one shell, in order; on
    // PostgreSQL in one transaction; as a program to time in turns with another.
    Program script(const QStringList& commands, std::function<void()> beforeEach = {},
                   std::function<double()> otherCpu = {}) const;
    // The same once, untimed; whether the shell succeeded.
    bool execute(const QStringList& commands) const;
    // The statement alone, timed by the shell itself (the median of `runs` runs after one more).
    double statementSeconds(const QString& sql, int runs) const;
    // A text of one control character in this backend's SQL.
    QString character(int code) const;

private:
    QStringList command(const QString& sql) const;
    QStringList scriptCommand(const QStringList& commands) const;
    db::Backend m_backend = db::Backend::Sqlite;
    QStringList m_arguments;
    QStringList m_environment;
};

} // namespace bench
