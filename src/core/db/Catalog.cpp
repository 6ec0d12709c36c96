/*
 * Lists the tables, views and indexes a database holds. It reads sqlite_master on the embedded
 * store, and on the server it reads pg_tables, pg_views and pg_indexes restricted to the public
 * schema. Every statement takes the same two parameters, the kind word and the LIKE pattern, so
 * one binding serves any of them. tableExists and viewExists are listObjects called with the name
 * passed through sql::escapeLike.
 */
#include "db/Catalog.h"

#include "db/Connection.h"
#include "db/SqlText.h"

namespace db
{

QStringList Catalog::listObjects(ObjectKind kind, const QString& namePattern) const
{
    QString sql;
    if (m_connection.backend() == Backend::Sqlite) {
        sql = QStringLiteral("SELECT name FROM sqlite_master WHERE type = ? AND name LIKE ? "
                             "ORDER BY name");
    } else {
        // Only the public schema holds our objects; the catalogue's own views are not ours.
        switch (kind) {
        case ObjectKind::Table:
            // The term "? = 'table'" is there to take the first parameter, which the embedded
            // statement uses as its type. Here it is always true, because the kind word below
            // matches this case.
            sql = QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = 'public' "
                                 "AND ? = 'table' AND lower(tablename) LIKE lower(?) "
                                 "ORDER BY tablename");
            break;
        case ObjectKind::View:
            sql = QStringLiteral("SELECT viewname FROM pg_views WHERE schemaname = 'public' "
                                 "AND ? = 'view' AND lower(viewname) LIKE lower(?) "
                                 "ORDER BY viewname");
            break;
        case ObjectKind::Index:
            sql = QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = 'public' "
                                 "AND ? = 'index' AND lower(indexname) LIKE lower(?) "
                                 "ORDER BY indexname");
            break;
        }
    }
    // These words are also sqlite_master's type values, so on the embedded store the first
    // parameter selects the kind.
    const QString type = kind == ObjectKind::Table  ? QStringLiteral("table")
                         : kind == ObjectKind::View ? QStringLiteral("view")
                                                    : QStringLiteral("index");
    QStringList names;
    // Every statement selects one column, so the name is each row's first field.
    for (const auto& row : m_connection.rows(sql, {type, namePattern}))
        names << row.front().toString();
    return names;
}

bool Catalog::tableExists(const QString& name) const
{
    return !listObjects(ObjectKind::Table, sql::escapeLike(name, false)).isEmpty();
}

bool Catalog::viewExists(const QString& name) const
{
    return !listObjects(ObjectKind::View, sql::escapeLike(name, false)).isEmpty();
}

} // namespace db
