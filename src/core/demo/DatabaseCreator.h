#pragma once

#include "db/Connection.h"

#include <memory>

namespace demo
{

// Makes and replaces whole databases on a server (a data folder of SQLite files, or a
// PostgreSQL server). A database is built under a staging name and put in place only when it
// is complete, so a failed build never leaves a half-filled database behind.
class DatabaseCreator
{
public:
    explicit DatabaseCreator(db::ConnectionParams server);

    bool exists(const QString& logicalName) const;
    // An empty database of that name (PostgreSQL: UTF-8 with citext); an old one is removed first.
    std::unique_ptr<db::Connection> createEmpty(const QString& logicalName);
    void drop(const QString& logicalName);
    // Puts a finished staging database in the place of the target, replacing the target.
    // Every connection to either database must be closed.
    void moveInPlace(const QString& stagingName, const QString& targetName);

    // The name a database is built under before it replaces targetName.
    static QString stagingName(const QString& targetName);

private:
    QString physicalName(const QString& logicalName) const;
    QString sqlitePath(const QString& logicalName) const;
    std::unique_ptr<db::Connection> adminConnection() const;

    db::ConnectionParams m_server;
};

} // namespace demo
