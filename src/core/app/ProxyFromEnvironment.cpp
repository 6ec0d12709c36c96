#include "app/ProxyFromEnvironment.h"

#include <QRegularExpression>
#include <QUrl>

namespace app
{
namespace
{

// Proxy variables are often written without a scheme ("proxy.example:3128"). The login is never
// taken over, and shells leave an '@' inside it unencoded ("anna@firm.cz:secret@proxy"), which
// a URL would read as the end of the login: it is dropped up to the last '@' of the authority.
QUrl proxyUrl(const QString& value)
{
    QString text = value.trimmed();
    if (!text.contains(QLatin1String("://")))
        text.prepend(QLatin1String("http://"));
    const qsizetype authority = text.indexOf(QLatin1String("://")) + 3;
    static const QRegularExpression authorityEnd(QStringLiteral("[/?#]"));
    qsizetype end = text.indexOf(authorityEnd, authority);
    if (end < 0)
        end = text.size();
    const qsizetype login = text.lastIndexOf(QLatin1Char('@'), end - 1);
    if (login >= authority)
        text.remove(authority, login + 1 - authority);
    return QUrl(text);
}

} // namespace

std::optional<ProxyAddress> parseProxyValue(const QString& value)
{
    const QUrl url = proxyUrl(value);
    // A port that is not a number makes the URL invalid but leaves its host readable; the
    // port is then simply not offered.
    const QString host = url.host();
    if (host.isEmpty())
        return std::nullopt;
    ProxyAddress found;
    found.host = host;
    if (url.port() >= 0)
        found.port = QString::number(url.port());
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
