#include "app/ProxyFromEnvironment.h"

namespace app
{

std::optional<ProxyAddress> parseProxyValue(const QString& value)
{
    QString rest = value.trimmed();
    const qsizetype scheme = rest.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        rest = rest.mid(scheme + 3);
    const qsizetype path = rest.indexOf(QLatin1Char('/'));
    if (path >= 0)
        rest.truncate(path);
    const qsizetype login = rest.lastIndexOf(QLatin1Char('@'));
    if (login >= 0)
        rest = rest.mid(login + 1);

    ProxyAddress found;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        if (close < 0)
            return std::nullopt;
        found.host = rest.mid(1, close - 1);
        const QString after = rest.mid(close + 1);
        if (after.startsWith(QLatin1Char(':')))
            found.port = after.mid(1);
    } else {
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        found.host = colon < 0 ? rest : rest.left(colon);
        if (colon >= 0)
            found.port = rest.mid(colon + 1);
    }
    if (found.host.isEmpty())
        return std::nullopt;
    // A port is a number; anything else is not offered as one.
    bool numeric = false;
    found.port.toUInt(&numeric);
    if (!numeric)
        found.port.clear();
    return found;
}

std::optional<ProxyAddress> proxyFromEnvironment(const QProcessEnvironment& environment)
{
    for (const char* name :
         {"ftp_proxy", "FTP_PROXY", "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY"}) {
        const QString value = environment.value(QLatin1String(name)).trimmed();
        if (!value.isEmpty())
            return parseProxyValue(value);
    }
    return std::nullopt;
}

ProxyFields withSystemProxy(const ProxyFields& stored, const std::optional<ProxyAddress>& system)
{
    ProxyFields fields = stored;
    if (!system)
        return fields;
    if (fields.address.isEmpty())
        fields.address = system->host;
    if (fields.port.isEmpty())
        fields.port = system->port;
    return fields;
}

} // namespace app
