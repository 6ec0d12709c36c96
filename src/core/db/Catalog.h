#pragma once

#include <QString>
#include <QStringList>

namespace db
{

class Connection;

enum class ObjectKind { Table, View, Index };

// What tables and views a database holds. Names are compared case-insensitively.
class Catalog
{
public:
    explicit Catalog(Connection& connection) : m_connection(connection) {}

    bool tableExists(const QString& name) const;
    bool viewExists(const QString& name) const;
    // Names of the tables, views or indexes whose name matches a LIKE pattern (already escaped with
    // sql::escapeLike where it holds user text), sorted.
    QStringList listObjects(ObjectKind kind,
                            const QString& namePattern = QStringLiteral("%")) const;

private:
    Connection& m_connection;
};

} // namespace db
