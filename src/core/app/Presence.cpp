#include "app/Presence.h"

#include "db/Catalog.h"
#include "db/Connection.h"

#include <QCoreApplication>
#include <QUuid>
#include <cerrno>
#include <csignal>

namespace app
{
namespace
{

// How long an embedded-store program may stay silent before it no longer counts.
constexpr int StaleAfterSeconds = 180;

class ServerPresence : public Presence
{
public:
    ServerPresence(db::Connection& c, ProgramIdentity self) : Presence(std::move(self)), m_c(c) {}

    // The connection itself carries the application name; nothing to write.
    void announce() override {}
    void heartbeat() override {}
    void withdraw() override {}

    QList<ConnectedProgram> connectedPrograms() override
    {
        QList<ConnectedProgram> out;
        const auto rows = m_c.rows(QStringLiteral(
            "SELECT application_name, "
            "to_char(backend_start AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"'), "
            "COALESCE(client_hostname, host(client_addr), '') "
            "FROM pg_stat_activity "
            "WHERE datname = current_database() AND backend_type = 'client backend' "
            "ORDER BY backend_start"));
        for (const auto& r : rows) {
            const QString name = r[0].toString();
            const QDateTime started = QDateTime::fromString(r[1].toString(), Qt::ISODate);
            const int at = name.lastIndexOf(QLatin1Char('@'));
            if (at > 0)
                out.append({name.mid(at + 1), name.left(at), started, false});
            else
                out.append({r[2].toString(), name, started, true});
        }
        return out;
    }

    // A session-level advisory lock is the server's own record of who holds a number: it
    // goes with the connection, so a program that died frees its number at once.
    bool claimWorkstation(int number) override
    {
        return m_c
            .scalar(QStringLiteral("SELECT pg_try_advisory_lock(?, ?)"),
                    {WorkstationLockSpace, number})
            .toBool();
    }

private:
    // The first key of the advisory locks that hold workstation numbers ("BREX").
    static constexpr int WorkstationLockSpace = 0x42524558;

    db::Connection& m_c;
};

class EmbeddedPresence : public Presence
{
public:
    EmbeddedPresence(db::Connection& c, ProgramIdentity self) : Presence(std::move(self)), m_c(c)
    {
        m_c.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS brex_relace (token TEXT, computer TEXT, "
                           "program TEXT, pid INTEGER, login_time TEXT, heartbeat TEXT, "
                           "workstation INTEGER)"));
        // A table of an earlier version lacks the number its programs hold.
        if (m_c.scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info('brex_relace') "
                                      "WHERE name = 'workstation'"))
                .toInt() == 0)
            m_c.execute(QStringLiteral("ALTER TABLE brex_relace ADD COLUMN workstation INTEGER"));
    }

    void announce() override
    {
        withdraw();
        const QString now = nowText();
        m_c.execute(
            QStringLiteral("INSERT INTO brex_relace (token, computer, program, pid, login_time, "
                           "heartbeat) VALUES (?, ?, ?, ?, ?, ?)"),
            {m_token, m_self.computerName, m_self.programTitle, QCoreApplication::applicationPid(),
             now, now});
    }

    void heartbeat() override
    {
        m_c.execute(
            QStringLiteral("UPDATE brex_relace SET heartbeat = ? WHERE computer = ? AND pid = ?"),
            {nowText(), m_self.computerName, QCoreApplication::applicationPid()});
    }

    void withdraw() override
    {
        m_c.execute(QStringLiteral("DELETE FROM brex_relace WHERE token = ?"), {m_token});
    }

    QList<ConnectedProgram> connectedPrograms() override
    {
        QList<ConnectedProgram> out;
        const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-StaleAfterSeconds);
        const auto rows =
            m_c.rows(QStringLiteral("SELECT computer, program, pid, login_time, heartbeat FROM "
                                    "brex_relace ORDER BY login_time"));
        for (const auto& r : rows) {
            if (alive(r[0].toString(), r[2].toLongLong(), r[4].toString(), limit))
                out.append({r[0].toString(), r[1].toString(),
                            QDateTime::fromString(r[3].toString(), Qt::ISODate)});
        }
        return out;
    }

    bool claimWorkstation(int number) override
    {
        forgetStalePrograms();
        // One statement decides, so two programs reaching for the same number at once cannot
        // both get it.
        m_c.execute(QStringLiteral("UPDATE brex_relace SET workstation = ? WHERE token = ? AND "
                                   "NOT EXISTS (SELECT 1 FROM brex_relace WHERE workstation = ? "
                                   "AND token <> ?)"),
                    {number, m_token, number, m_token});
        return m_c.scalar(QStringLiteral("SELECT workstation FROM brex_relace WHERE token = ?"),
                          {m_token})
                   .toInt() == number;
    }

private:
    static QString nowText() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }

    // A program on this computer is alive while its process runs; one elsewhere while it keeps
    // its heartbeat fresh.
    bool alive(const QString& computer, qint64 pid, const QString& heartbeat,
               const QDateTime& limit) const
    {
        return computer == m_self.computerName
                   ? processAlive(pid)
                   : QDateTime::fromString(heartbeat, Qt::ISODate) >= limit;
    }

    // Rows of programs that ended without withdrawing; their numbers are free again.
    void forgetStalePrograms()
    {
        const QDateTime limit = QDateTime::currentDateTimeUtc().addSecs(-StaleAfterSeconds);
        const auto rows =
            m_c.rows(QStringLiteral("SELECT token, computer, pid, heartbeat FROM brex_relace "
                                    "WHERE token <> ?"),
                     {m_token});
        for (const auto& r : rows) {
            if (!alive(r[1].toString(), r[2].toLongLong(), r[3].toString(), limit))
                m_c.execute(QStringLiteral("DELETE FROM brex_relace WHERE token = ?"), {r[0]});
        }
    }
    static bool processAlive(qint64 pid)
    {
        return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    }

    db::Connection& m_c;
    // One program may hold several sessions (a new login while the old one closes).
    const QString m_token = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

} // namespace

bool Presence::hasRegister(db::Connection& connection)
{
    return connection.backend() == db::Backend::Postgres ||
           db::Catalog(connection).tableExists(QStringLiteral("brex_relace"));
}

std::unique_ptr<Presence> Presence::forConnection(db::Connection& connection,
                                                  const ProgramIdentity& self)
{
    if (connection.backend() == db::Backend::Postgres)
        return std::make_unique<ServerPresence>(connection, self);
    return std::make_unique<EmbeddedPresence>(connection, self);
}

int Presence::sessionsOfThisProgram()
{
    int n = 0;
    for (const auto& p : connectedPrograms())
        n += (!p.otherProgram && p.computerName == m_self.computerName &&
              p.programTitle == m_self.programTitle)
                 ? 1
                 : 0;
    return n;
}

QStringList Presence::otherComputers()
{
    QStringList out;
    for (const auto& p : connectedPrograms()) {
        if (!p.otherProgram && p.computerName != m_self.computerName &&
            !out.contains(p.computerName))
            out << p.computerName;
    }
    return out;
}

} // namespace app
