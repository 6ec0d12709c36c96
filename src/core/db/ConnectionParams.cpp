#include "db/ConnectionParams.h"

#include "db/Dialect.h"

#include <QDir>

namespace db
{

ConnectionParams ConnectionParams::fromServerText(const QString& server, const QString& user,
                                                  const QString& password,
                                                  const QString& defaultFolder)
{
    ConnectionParams p;
    const QString s = server.trimmed();
    p.user = user.trimmed();
    p.password = password;
    if (s.isEmpty() || s.compare(QLatin1String("(local)"), Qt::CaseInsensitive) == 0) {
        p.backend = Backend::Sqlite;
        p.folder = defaultFolder;
    } else if (QDir::isAbsolutePath(s)) {
        p.backend = Backend::Sqlite;
        p.folder = QDir::cleanPath(s);
    } else {
        p.backend = Backend::Postgres;
        const int colon = s.lastIndexOf(QLatin1Char(':'));
        bool ok = false;
        const int port = colon > 0 ? s.mid(colon + 1).toInt(&ok) : 0;
        if (ok && port > 0) {
            p.host = s.left(colon);
            p.port = port;
        } else {
            p.host = s;
        }
    }
    return p;
}

ConnectionParams ConnectionParams::withDatabase(const QString& name) const
{
    ConnectionParams p = *this;
    p.database = name;
    return p;
}

} // namespace db

namespace db
{

QString ConnectionParams::physicalName(const QString& logicalName) const
{
    const QString name = Dialect::forBackend(backend).physicalDatabaseName(logicalName);
    return backend == Backend::Postgres ? databasePrefix + name : name;
}

} // namespace db
