#pragma once

#include "app/LoginProblem.h"
#include "app/Presence.h"
#include "data/ElementLists.h"
#include "db/Connection.h"

#include <QDate>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace app
{

struct SessionConfig {
    ProgramIdentity identity; // program title and computer name
    QString programVersion;   // major.minor.revision
    QString specialPassword;  // typed or stored, it logs in with the account's empty password
    QString dataFolder;       // holds Temp/ and BrexHelp/
    // Saves the login (server, user, password, last database) once the server accepted it;
    // given the database chosen, or both while both are offered.
    std::function<void(data::DatabaseChoice database)> SaveLoginSettings;
};

// What the login found on the server.
struct Discovery {
    QStringList databases; // "BREX32_Z", "BREX32_NZ": those that exist
    bool both() const { return databases.size() == 2; }
};

// The one database session of the program: the login, the choice of database, and every
// check and repair made on the database before the first window opens.
class Session
{
public:
    explicit Session(SessionConfig config);
    ~Session();

    // Logs in to the server and finds which of the two databases it holds.
    std::optional<LoginProblem> Pripoj(const db::ConnectionParams& server, Discovery& found);

    // Opens the chosen database and runs the start-up checks in their fixed order. On success
    // the session is connected; on a problem nothing stays open.
    std::optional<LoginProblem> PripojDatabazi(const db::ConnectionParams& server,
                                               const QString& database);

    bool isConnected() const { return m_connection != nullptr; }
    db::Connection& cnCon() { return *m_connection; }
    const QString& Databaze() const { return m_database; }
    data::DatabaseKind databaseKind() const { return data::kindOfDatabase(m_database); }
    const QString& Uzivatel() const { return m_workstation; }
    const QStringList& Udaje() const { return m_elements; }
    const QString& tempFolder() const { return m_tempFolder; }
    // Month of the newest performed update; invalid when none was recorded.
    QDate lastUpdate() const { return m_lastUpdate; }
    Presence* presence() { return m_presence.get(); }

    // Keeps this program counted as connected (embedded store).
    void heartbeat();
    // The clean-up at exit: the workstation's row and marks go, the connection closes. Each
    // step is tried on its own; a database that is already gone is no error.
    void close();
    // Drops the connection without the exit clean-up (new login, other database).
    void disconnect();

private:
    db::ConnectionParams withLogin(const db::ConnectionParams& server) const;
    std::optional<LoginProblem> runStartupChecks();
    std::optional<LoginProblem> CheckProgramVersion();
    std::optional<LoginProblem> CheckUpdateNotRunning();
    std::optional<LoginProblem> RegisterWorkstation();
    void readLastUpdate();

    SessionConfig m_config;
    std::unique_ptr<db::Connection> m_connection;
    std::unique_ptr<Presence> m_presence;
    QString m_database;
    QString m_workstation;
    QStringList m_elements;
    QString m_tempFolder;
    QDate m_lastUpdate;
};

// Versions compared number by number, a missing number counting as 0 ("32.10.0" is newer than
// "32.9.1", "32.5" is "32.5.0"): -1 when a is older than b, 0 when they are the same, 1 when
// a is newer.
int compareVersions(const QString& a, const QString& b);

// The month of an update as "mmmm yyyy" in the language of the offset (0, 3000, 6000, 9000).
QString formatUpdateMonth(const QDate& month, int jazyk);

} // namespace app
