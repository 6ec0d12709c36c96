/*
 * Checks what a soak's workstations left behind after signing off, and returns one line of text
 * for each leftover found. One connection to the ferrous database is used for every check. The
 * checks cover the catalog's tables and views for working objects of the given workstation
 * numbers, the mark rows and sign-in rows of each number, connections or presence rows still named
 * for the soak, and files in each data folder's Temp directory. Only the presence check is
 * retried, because a server drops closed connections a moment after the client has gone.
 */
#include "SoakLeftovers.h"

#include "data/ElementLists.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "db/Connection.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QThread>

namespace soak
{
namespace
{

// A server forgets a closed connection a moment after the client has gone.
constexpr int ServerForgetsWithinMilliseconds = 5000;

QString presenceStatement(db::Backend backend)
{
    // On Postgres, live connections are matched by application name. On the other backend, the
    // brex_relace table is matched by computer name. Both queries keep only names that carry the
    // soak marker.
    return backend == db::Backend::Postgres
               ? QStringLiteral("SELECT application_name FROM pg_stat_activity WHERE "
                                "datname = current_database() AND application_name LIKE "
                                "'%@soak-%'")
               : QStringLiteral("SELECT computer FROM brex_relace WHERE computer LIKE 'soak-%'");
}

} // namespace

QStringList findLeftovers(const db::ConnectionParams& server, const QSet<QString>& workstations,
                          const QStringList& dataFolders)
{
    QStringList found;
    auto c =
        db::Connection::open(server.withDatabase(data::databaseName(data::DatabaseKind::Ferrous)));
    const db::Catalog catalog(*c);
    for (const auto kind : {db::ObjectKind::Table, db::ObjectKind::View})
        for (const QString& name : catalog.listObjects(kind))
            for (const QString& number : workstations)
                if (data::isWorkingObjectOf(name, number))
                    found << QStringLiteral("working object ") + name;
    for (const QString& number : workstations) {
        if (const int marks =
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE userid = ?"), {number})
                    .toInt())
            found << QStringLiteral("%1 mark rows of workstation %2").arg(marks).arg(number);
        // The Id column is compared as an integer. A number that is not numeric turns into 0
        // through toInt.
        if (c->scalar(QStringLiteral("SELECT COUNT(*) FROM Prihlaseni WHERE Id = ?"),
                      {number.toInt()})
                .toInt())
            found << QStringLiteral("workstation %1 still signed in").arg(number);
    }
    // Polls every 100 ms for up to 5 s and stops as soon as the query comes back empty. Otherwise
    // the rows of the last try are reported. For example, a connection that goes away after 300 ms
    // costs about four queries and is not reported.
    QDeadlineTimer patience(ServerForgetsWithinMilliseconds);
    std::vector<db::Connection::Row> present;
    for (;;) {
        present = c->rows(presenceStatement(server.backend));
        if (present.empty() || patience.hasExpired())
            break;
        QThread::msleep(100);
    }
    for (const auto& row : present)
        found << QStringLiteral("still present: ") + row.front().toString();
    // Only files directly inside Temp are listed; subfolders are not searched.
    for (const QString& folder : dataFolders) {
        const QDir temp(QDir(folder).filePath(QStringLiteral("Temp")));
        for (const QString& file : temp.entryList(QDir::Files))
            found << QStringLiteral("file ") + temp.filePath(file);
    }
    return found;
}

} // namespace soak
