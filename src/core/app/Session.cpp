#include "app/Session.h"

#include "app/SystemServices.h"
#include "data/Marks.h"
#include "data/PerformedUpdates.h"
#include "data/SearchKeyMigration.h"
#include "data/SystemSchema.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "db/Dialect.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QVersionNumber>

namespace app
{
namespace
{

// The most connections one computer may hold with the same program title.
constexpr int MaxSessionsPerProgram = 3;
// How often a login tries for a number before it gives up: others kept taking the one it chose.
constexpr int MaxNumberAttempts = 10;
// Statements may run long on a million grades; beyond this the server gives up.
constexpr int StatementTimeoutSeconds = 300;

QStringList findDatabaseFiles(const db::ConnectionParams& server)
{
    if (!QFileInfo(server.folder).isDir())
        throw db::DbError(db::ErrorKind::ServerUnreachable,
                          QStringLiteral("The data folder %1 does not exist.").arg(server.folder));
    QStringList found;
    for (const QString& name : {data::FerrousDatabase, data::NonFerrousDatabase}) {
        if (QFileInfo::exists(QDir(server.folder).filePath(server.physicalName(name))))
            found << name;
    }
    return found;
}

QStringList findServerDatabases(const db::ConnectionParams& server)
{
    auto catalogue = db::Connection::open(server.withDatabase(QString()));
    QStringList found;
    for (const QString& name : {data::FerrousDatabase, data::NonFerrousDatabase}) {
        if (!catalogue
                 ->rows(QStringLiteral("SELECT datname FROM pg_database WHERE datname = ?"),
                        {server.physicalName(name)})
                 .empty())
            found << name;
    }
    return found;
}

LoginProblem problem(LoginProblem::Kind kind, QList<TextId> texts, bool endsProgram = false,
                     const QString& detail = QString())
{
    LoginProblem p;
    p.kind = kind;
    p.texts = std::move(texts);
    p.endsProgram = endsProgram;
    p.detail = detail;
    return p;
}

// Each step of the clean-up is tried on its own: a missing table or a lost server must not
// keep the others from running.
template <typename Step> void tryStep(Step step)
{
    try {
        step();
    } catch (const db::DbError&) {
    }
}

} // namespace

Session::Session(SessionConfig config) : m_config(std::move(config)) {}

Session::~Session()
{
    disconnect();
}

db::ConnectionParams Session::withLogin(const db::ConnectionParams& server) const
{
    db::ConnectionParams p = server;
    // The special password logs in with the account's own empty password.
    if (!m_config.specialPassword.isEmpty() && p.password == m_config.specialPassword)
        p.password.clear();
    p.applicationName = m_config.identity.applicationName();
    return p;
}

std::optional<LoginProblem> Session::Pripoj(const db::ConnectionParams& server, Discovery& found)
{
    WriteTrace(QStringLiteral("Pripojeni k serveru"));
    disconnect();
    try {
        const db::ConnectionParams p = withLogin(server);
        found.databases =
            p.backend == db::Backend::Sqlite ? findDatabaseFiles(p) : findServerDatabases(p);
    } catch (const db::DbError& e) {
        return LoginProblem::fromDbError(e);
    }
    if (found.databases.isEmpty())
        return problem(LoginProblem::Kind::NoDatabase, {674_txt});
    if (found.both() && m_config.SaveLoginSettings)
        m_config.SaveLoginSettings(data::DatabaseChoice::Both);
    return std::nullopt;
}

std::optional<LoginProblem> Session::PripojDatabazi(const db::ConnectionParams& server,
                                                    const QString& database)
{
    WriteTrace(QStringLiteral("Pripojeni k databazi"));
    disconnect();
    m_database = data::databaseName(data::kindOfDatabase(database));
    try {
        m_connection = db::Connection::open(withLogin(server).withDatabase(m_database));
        m_presence = Presence::forConnection(*m_connection, m_config.identity);
        if (auto refused = runStartupChecks()) {
            disconnect();
            return refused;
        }
    } catch (const db::DbError& e) {
        disconnect();
        return LoginProblem::fromDbError(e);
    }
    return std::nullopt;
}

std::optional<LoginProblem> Session::runStartupChecks()
{
    db::Connection& c = *m_connection;
    if (auto p = CheckProgramVersion())
        return p;
    if (auto p = CheckUpdateNotRunning())
        return p;
    data::schema::ensureMarksTable(c);
    if (auto p = RegisterWorkstation())
        return p;
    WriteTrace(QStringLiteral("Mazani oznaceni"));
    data::deleteWorkstationMarks(c, m_workstation);
    c.setStatementTimeout(StatementTimeoutSeconds);
    m_tempFolder = PrepareFolders(m_config.dataFolder);
    if (const QString missing = data::schema::missingGradeTable(c); !missing.isEmpty())
        return problem(LoginProblem::Kind::IncompleteDatabase, {2501_txt}, false, missing);
    WriteTrace(QStringLiteral("Kontrola vyhledavacich klicu"));
    data::ensureSearchKeys(c, databaseKind());
    data::schema::ensureGradesWithComposition(c, databaseKind());
    if (databaseKind() == data::DatabaseKind::Ferrous &&
        db::Catalog(c).tableExists(QStringLiteral("zeme")))
        data::schema::repairIndiaRows(c);
    m_elements = data::elementList(databaseKind());
    try {
        data::schema::checkViewRights(c, m_workstation);
    } catch (const db::DbError& e) {
        return problem(LoginProblem::Kind::NoViewRights, {649_txt}, true, e.serverMessage());
    }
    data::DropWorkingObjects(c, m_workstation);
    data::schema::ensureUpdatesTable(c);
    readLastUpdate();
    return std::nullopt;
}

std::optional<LoginProblem> Session::CheckProgramVersion()
{
    WriteTrace(QStringLiteral("Kontrola verze"));
    db::Connection& c = *m_connection;
    data::schema::ensureVersionTable(c);
    const QString mine = m_config.programVersion;
    const auto stored = c.rows(QStringLiteral("SELECT ver FROM ver"));
    if (stored.empty()) {
        c.execute(QStringLiteral("INSERT INTO ver (ver) VALUES (?)"), {mine});
        return std::nullopt;
    }
    const QString theirs = stored.front().front().toString().trimmed();
    const int order = compareVersions(theirs, mine);
    if (order < 0)
        c.execute(QStringLiteral("UPDATE ver SET ver = ?"), {mine});
    if (order > 0)
        return problem(LoginProblem::Kind::NewerVersion, {2177_txt}, true, theirs);
    return std::nullopt;
}

std::optional<LoginProblem> Session::CheckUpdateNotRunning()
{
    WriteTrace(QStringLiteral("Kontrola aktualizace"));
    db::Connection& c = *m_connection;
    if (!db::Catalog(c).tableExists(data::schema::UpdateMarkerTable))
        return std::nullopt;
    if (!m_presence->otherComputers().isEmpty())
        return problem(LoginProblem::Kind::UpdateRunning, {665_txt});
    // Nobody else is connected: the marker was left behind by an update that broke off.
    c.execute(c.dialect().dropTableIfExists(data::schema::UpdateMarkerTable));
    return std::nullopt;
}

std::optional<LoginProblem> Session::RegisterWorkstation()
{
    WriteTrace(QStringLiteral("Kontrola prihlaseni"));
    db::Connection& c = *m_connection;
    if (m_config.SaveLoginSettings)
        m_config.SaveLoginSettings(data::choiceOf(databaseKind()));
    data::schema::ensureWorkstationTable(c);
    m_presence->announce();
    if (m_presence->sessionsOfThisProgram() > MaxSessionsPerProgram) {
        m_presence->withdraw();
        return problem(LoginProblem::Kind::TooManySessions, {651_txt, 381_txt});
    }
    const QVariantList who{m_config.identity.computerName, m_config.identity.programTitle};
    // This computer and program get back a number of theirs that no running program holds, so
    // the leftovers of an earlier run are cleared; a number in use is never shared. Two
    // programs may reach for the same new number at once: the key refuses the second, or the
    // claim does, and it takes the next one.
    for (int attempt = 0; attempt < MaxNumberAttempts; ++attempt) {
        for (const auto& row : c.rows(QStringLiteral("SELECT Id FROM Prihlaseni WHERE HostName "
                                                     "= ? AND ProgramName = ? ORDER BY Id"),
                                      who)) {
            if (m_presence->claimWorkstation(row.front().toInt())) {
                m_workstation = QString::number(row.front().toInt());
                return std::nullopt;
            }
        }
        const QVariant last = c.scalar(QStringLiteral("SELECT MAX(Id) FROM Prihlaseni"));
        const int number = last.isNull() ? 1 : last.toInt() + 1;
        try {
            c.execute(QStringLiteral(
                          "INSERT INTO Prihlaseni (Id, HostName, ProgramName) VALUES (?, ?, ?)"),
                      {number, who[0], who[1]});
        } catch (const db::DbError&) {
            continue;
        }
        if (m_presence->claimWorkstation(number)) {
            m_workstation = QString::number(number);
            return std::nullopt;
        }
    }
    throw db::DbError(db::ErrorKind::Other,
                      QStringLiteral("No free workstation number could be taken"));
}

void Session::readLastUpdate()
{
    m_lastUpdate = data::newestPerformedUpdate(*m_connection);
}

void Session::heartbeat()
{
    if (m_presence)
        tryStep([&] { m_presence->heartbeat(); });
}

void Session::close()
{
    WriteTrace(QStringLiteral("Ukonceni aplikace"));
    if (m_connection && !m_workstation.isEmpty()) {
        db::Connection& c = *m_connection;
        const QString id = m_workstation;
        tryStep([&] {
            if (db::Catalog(c).tableExists(QStringLiteral("obsluha")))
                c.execute(QStringLiteral("UPDATE obsluha SET pripojeni = 0 WHERE cislo = ?"),
                          {id.toInt()});
        });
        tryStep([&] {
            // Only this program's own number: another program of the same computer and title
            // may still be working under its own.
            c.execute(QStringLiteral("DELETE FROM Prihlaseni WHERE Id = ?"), {id.toInt()});
        });
        tryStep([&] { data::deleteWorkstationMarks(c, id); });
    }
    disconnect();
}

void Session::disconnect()
{
    if (m_presence)
        tryStep([&] { m_presence->withdraw(); });
    m_presence.reset();
    m_connection.reset();
    m_workstation.clear();
    m_elements.clear();
    m_lastUpdate = QDate();
}

int compareVersions(const QString& a, const QString& b)
{
    // Trailing zeros say nothing: "32.5" is the same program as "32.5.0".
    const int order = QVersionNumber::compare(QVersionNumber::fromString(a.trimmed()).normalized(),
                                              QVersionNumber::fromString(b.trimmed()).normalized());
    return (order > 0) - (order < 0);
}

QString formatUpdateMonth(const QDate& month, int jazyk)
{
    if (!month.isValid())
        return {};
    static const QLocale::Language languages[] = {QLocale::Czech, QLocale::Slovak, QLocale::English,
                                                  QLocale::German};
    const int index = (jazyk >= 0 && jazyk <= 9000 && jazyk % 3000 == 0) ? jazyk / 3000 : 0;
    const QLocale locale(languages[index]);
    return locale.standaloneMonthName(month.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(month.year());
}

} // namespace app
