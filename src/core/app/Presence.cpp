#include "app/Presence.h"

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
            "to_char(backend_start AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS\"Z\"') "
            "FROM pg_stat_activity "
            "WHERE datname = current_database() AND application_name LIKE '%@%' "
            "ORDER BY backend_start"));
        for (const auto& r : rows) {
            const QString name = r[0].toString();
            const int at = name.lastIndexOf(QLatin1Char('@'));
            out.append({name.mid(at + 1), name.left(at),
                        QDateTime::fromString(r[1].toString(), Qt::ISODate)});
        }
        return out;
    }

private:
    db::Connection& m_c;
};

class EmbeddedPresence : public Presence
{
public:
    EmbeddedPresence(db::Connection& c, ProgramIdentity self) : Presence(std::move(self)), m_c(c)
    {
        m_c.execute(
            QStringLiteral("CREATE TABLE IF NOT EXISTS brex_relace (token TEXT, computer TEXT, "
                           "program TEXT, pid INTEGER, login_time TEXT, heartbeat TEXT)"));
    }

    void announce() override
    {
        withdraw();
        const QString now = nowText();
        m_c.execute(QStringLiteral("INSERT INTO brex_relace VALUES (?, ?, ?, ?, ?, ?)"),
                    {m_token, m_self.computerName, m_self.programTitle,
                     QCoreApplication::applicationPid(), now, now});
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
            const QString computer = r[0].toString();
            const bool alive = computer == m_self.computerName
                                   ? processAlive(r[2].toLongLong())
                                   : QDateTime::fromString(r[4].toString(), Qt::ISODate) >= limit;
            if (alive)
                out.append({computer, r[1].toString(),
                            QDateTime::fromString(r[3].toString(), Qt::ISODate)});
        }
        return out;
    }

private:
    static QString nowText() { return QDateTime::currentDateTimeUtc().toString(Qt::ISODate); }
    static bool processAlive(qint64 pid)
    {
        return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
    }

    db::Connection& m_c;
    // One program may hold several sessions (a new login while the old one closes).
    const QString m_token = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

} // namespace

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
        n += (p.computerName == m_self.computerName && p.programTitle == m_self.programTitle) ? 1
                                                                                              : 0;
    return n;
}

QStringList Presence::otherComputers()
{
    QStringList out;
    for (const auto& p : connectedPrograms()) {
        if (p.computerName != m_self.computerName && !out.contains(p.computerName))
            out << p.computerName;
    }
    return out;
}

} // namespace app
