/*
 * Builds sqlite3 or psql command lines and runs them as the reference for benchmarks. The
 * factories fix the backend, the leading arguments and, for psql, the password variable. command
 * and scriptCommand add statements in the form each shell expects. run, script and execute pass
 * those commands to a timing helper or to QProcess. statementSeconds repeats one statement inside
 * a single shell and parses the shell's own timer lines.
 */
#include "ReferenceShell.h"

#include <QProcess>
#include <QRegularExpression>

namespace bench
{

ReferenceShell ReferenceShell::sqlite(const QString& file)
{
    ReferenceShell shell;
    shell.m_backend = db::Backend::Sqlite;
    // The file comes last so that statements can be appended after it as further arguments.
    shell.m_arguments = {QStringLiteral("sqlite3"), QStringLiteral("-readonly"), file};
    return shell;
}

ReferenceShell ReferenceShell::writing() const
{
    ReferenceShell shell = *this;
    // The copy keeps the backend and environment and drops only the -readonly flag.
    shell.m_arguments.removeAll(QStringLiteral("-readonly"));
    return shell;
}

ReferenceShell ReferenceShell::postgres(const db::ConnectionParams& server, const QString& database)
{
    ReferenceShell shell;
    shell.m_backend = db::Backend::Postgres;
    // -X skips psqlrc, -q, -A and -t keep the output to bare rows, and ON_ERROR_STOP=1 makes a
    // failing statement end psql with a non-zero exit code.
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
    // The password is passed through the environment and added to the system environment when the
    // shell starts.
    shell.m_environment = {QStringLiteral("PGPASSWORD=") + server.password};
    return shell;
}

QStringList ReferenceShell::command(const QString& sql) const
{
    QStringList command = m_arguments;
    // psql needs -c before each statement, while sqlite3 takes the SQL as an argument after the
    // file.
    if (m_backend == db::Backend::Postgres)
        command << QStringLiteral("-c");
    return command << sql;
}

Timing ReferenceShell::run(const QString& sql, int runs) const
{
    return timeProgram(command(sql), runs, m_environment);
}

QStringList ReferenceShell::scriptCommand(const QStringList& commands) const
{
    QStringList command = m_arguments;
    // With several -c options, --single-transaction runs them all as one transaction.
    if (m_backend == db::Backend::Postgres)
        command << QStringLiteral("--single-transaction");
    for (const QString& each : commands) {
        if (m_backend == db::Backend::Postgres)
            command << QStringLiteral("-c");
        command << each;
    }
    return command;
}

Program ReferenceShell::script(const QStringList& commands, std::function<void()> beforeEach,
                               std::function<double()> otherCpu) const
{
    return {scriptCommand(commands), m_environment, std::move(beforeEach), std::move(otherCpu)};
}

bool ReferenceShell::execute(const QStringList& commands) const
{
    QStringList command = scriptCommand(commands);
    QProcess shell;
    QStringList environment = QProcess::systemEnvironment();
    environment << m_environment;
    shell.setEnvironment(environment);
    shell.setStandardOutputFile(QProcess::nullDevice());
    // The first word is the program and the rest are its arguments.
    shell.start(command.takeFirst(), command);
    shell.waitForFinished(-1);
    // Success needs both a normal exit and exit code 0.
    return shell.exitStatus() == QProcess::NormalExit && shell.exitCode() == 0;
}

double ReferenceShell::statementSeconds(const QString& sql, int runs) const
{
    // One shell runs the statement once more than counted and times each run itself.
    QStringList command = m_arguments;
    QByteArray input;
    // Each statement runs runs + 1 times. psql gets them as -c options after \timing on, and
    // sqlite3 reads them from standard input after .timer on. With runs = 3, four timings are
    // expected.
    if (m_backend == db::Backend::Postgres) {
        command << QStringLiteral("-c") << QStringLiteral("\\timing on");
        for (int i = 0; i <= runs; ++i)
            command << QStringLiteral("-c") << sql;
    } else {
        input = ".timer on\n";
        for (int i = 0; i <= runs; ++i)
            input += sql.toUtf8() + ";\n";
    }
    QProcess shell;
    QStringList environment = QProcess::systemEnvironment();
    environment << m_environment;
    shell.setEnvironment(environment);
    shell.start(command.takeFirst(), command);
    // For psql the input is empty, and closing the channel still ends the shell's input.
    shell.write(input);
    shell.closeWriteChannel();
    shell.waitForFinished(-1);
    // -1 tells callers the timing failed.
    if (shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return -1;
    // "Time: 12.345 ms" from psql; "Run Time: real 0.012 user 0.010 sys 0.001" from sqlite3,
    // whose real time has whole milliseconds only: below one the processor time stands in (and
    // always, with the processor clock).
    static const QRegularExpression psql(QStringLiteral("^Time: ([0-9.]+) ms"));
    static const QRegularExpression sqlite(
        QStringLiteral("^Run Time: real ([0-9.]+) user ([0-9.]+) sys ([0-9.]+)"));
    std::vector<double> seconds;
    for (const QByteArray& raw : shell.readAllStandardOutput().split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (const auto m = psql.match(line); m.hasMatch()) {
            seconds.push_back(m.captured(1).toDouble() / 1000);
        } else if (const auto m = sqlite.match(line); m.hasMatch()) {
            const double real = m.captured(1).toDouble();
            const double processor = m.captured(2).toDouble() + m.captured(3).toDouble();
            // sqlite3 gives real time in whole milliseconds. For example, real 0.000 user 0.0004
            // sys 0.0001 yields 0.0005 s of processor time, while real 0.012 on the wall clock
            // yields 0.012 s.
            seconds.push_back(real >= 0.001 && clockInUse() == Clock::Wall ? real : processor);
        }
    }
    // Any other count of timer lines means a run was missing or extra, so no figure is given.
    if (seconds.size() != static_cast<size_t>(runs) + 1)
        return -1;
    seconds.erase(seconds.begin()); // the first run reads the pages in
    return median(seconds);
}

QString ReferenceShell::character(int code) const
{
    // For example, character(9) gives chr(9) on PostgreSQL and char(9) on SQLite.
    return QStringLiteral("%1(%2)")
        .arg(m_backend == db::Backend::Postgres ? QStringLiteral("chr") : QStringLiteral("char"))
        .arg(code);
}

} // namespace bench
