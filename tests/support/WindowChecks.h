#pragma once

#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/ResultSet.h"
#include "results/CommandSet.h"

#include <QList>
#include <QStringList>

// What the tests of the result windows' cores look at: the rows a window shows and the working
// objects on the server.
namespace testsupport
{

// The key_int of every row the window shows, in its order.
inline QList<int> shownKeys(const results::CommandSet& window)
{
    QList<int> keys;
    for (int row = 0; row < window.rowCount(); ++row)
        keys << window.rows()->value(row, QStringLiteral("key_int")).toInt();
    return keys;
}

// The tables and views whose names begin with the prefix.
inline QStringList objectsStartingWith(db::Connection& connection, const QString& prefix)
{
    const db::Catalog catalog(connection);
    QStringList names;
    for (const auto kind : {db::ObjectKind::Table, db::ObjectKind::View})
        names += catalog.listObjects(kind, prefix + QLatin1Char('%'));
    return names;
}

} // namespace testsupport
