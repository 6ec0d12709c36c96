#include "db/ConnectionParams.h"

#include "db/Dialect.h"

#include <QDir>
#include <QUrl>

namespace db
{
namespace
{

// "host[:port]" as the authority of a URL, so that an IPv6 address in brackets keeps its colons
// apart from the port ("[::1]:5432"). An IPv6 address typed without brackets cannot carry a
// port and is taken whole as the host. A text that is no host and port (a login, a path, a port
// that is not a number) is kept whole as the host: the server then cannot be reached and the
// login names it as typed.
void setServerAddress(ConnectionParams& p, const QString& text)
{
    const bool bareIpv6 = text.count(QLatin1Char(':')) > 1 && !text.startsWith(QLatin1Char('['));
    QUrl url;
    url.setScheme(QStringLiteral("postgresql"));
    url.setAuthority(bareIpv6 ? QLatin1Char('[') + text + QLatin1Char(']') : text,
                     QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty() || url.port() == 0) {
        p.host = text;
        return;
    }
    p.host = url.host();
    if (url.port() > 0)
        p.port = url.port();
}

} // namespace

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
    } else if (QDir::isAbsolutePath(s) && !s.startsWith(QLatin1Char(':'))) {
        // Qt counts ":…" as a path into its resources; here it is an IPv6 address ("::1").
        p.backend = Backend::Sqlite;
        p.folder = QDir::cleanPath(s);
    } else {
        p.backend = Backend::Postgres;
        setServerAddress(p, s);
    }
    return p;
}

QString ConnectionParams::serverText() const
{
    QUrl url;
    url.setHost(host);
    url.setPort(port);
    // A host kept as typed because it is no host name goes back as typed.
    return url.host().isEmpty() ? QStringLiteral("%1:%2").arg(host).arg(port) : url.authority();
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
