#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <memory>

namespace db
{
class Connection;
}

namespace app
{

// Who this program is to the other workstations.
struct ProgramIdentity {
    QString programTitle;
    QString computerName;
    // The name the server shows for this program's connection.
    QString applicationName() const { return programTitle + QLatin1Char('@') + computerName; }
};

struct ConnectedProgram {
    QString computerName;
    QString programTitle;
    QDateTime loginTime;
    // A connection of some other program (a server tool, a script): it counts for nothing
    // here but is shown, because it holds the database just the same.
    bool otherProgram = false;
};

// Which programs are connected to the database right now. PostgreSQL knows it from its own
// sessions; the embedded store keeps a small table of live programs that each running program
// refreshes, and programs that stopped refreshing (or whose process is gone) do not count.
class Presence
{
public:
    // Whether the database holds a register of connected programs yet: the embedded store's is
    // made by the first program that logs in, so a database without one has nobody to count,
    // and a check that must change nothing need not make it.
    static bool hasRegister(db::Connection& connection);
    static std::unique_ptr<Presence> forConnection(db::Connection& connection,
                                                   const ProgramIdentity& self);
    virtual ~Presence() = default;

    virtual void announce() = 0;  // this program is now connected
    virtual void heartbeat() = 0; // still here (call about once a minute)
    virtual void withdraw() = 0;  // leaving

    virtual QList<ConnectedProgram> connectedPrograms() = 0;

    // Makes the workstation number this program's own for as long as it stays connected.
    // False when another connected program holds it: two programs on one computer (two users,
    // two data folders) must never share working tables and marks.
    virtual bool claimWorkstation(int number) = 0;

    // Connections of this program title from this computer, this program's own included.
    int sessionsOfThisProgram();
    // Computers other than this one with a program connected.
    QStringList otherComputers();

protected:
    explicit Presence(ProgramIdentity self) : m_self(std::move(self)) {}
    ProgramIdentity m_self;
};

} // namespace app
