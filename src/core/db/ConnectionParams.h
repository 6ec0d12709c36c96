#pragma once

#include <QString>

namespace db
{

enum class Backend { Sqlite, Postgres };

// Where a database lives. The login's "server" text is turned into this by fromServerText.
struct ConnectionParams {
    Backend backend = Backend::Sqlite;
    QString folder;          // SQLite: the folder that holds the database files
    QString host;            // PostgreSQL
    int port = 5432;         // PostgreSQL
    QString user;            // PostgreSQL
    QString password;        // PostgreSQL; never logged
    QString database;        // logical name: "BREX32_Z", "BREX32_NZ", or empty for the catalogue
    QString applicationName; // shown to the server as who is connected
    bool createIfMissing = false; // SQLite: make the file when it is not there yet
    // PostgreSQL: put before every database name, so that several sets of the two databases
    // (tests running side by side) can share one server. Empty in normal use.
    QString databasePrefix;

    // "(local)" = the embedded store in defaultFolder; an absolute path = the embedded store
    // in that folder; anything else = "host[:port]" of a PostgreSQL server, an IPv6 address in
    // brackets when it has a port ("[::1]:5432").
    static ConnectionParams fromServerText(const QString& server, const QString& user,
                                           const QString& password, const QString& defaultFolder);

    // PostgreSQL: "host:port" as fromServerText reads it back ("[::1]:5432").
    QString serverText() const;
    ConnectionParams withDatabase(const QString& name) const;
    // The name of a logical database on this backend: a file name or a PostgreSQL database.
    QString physicalName(const QString& logicalName) const;
};

} // namespace db
