/*
 * Turns the stored settings into what the downloader needs: the proxy and FTP login route, the
 * address of a package's descriptor built from the update password, and the address probed on the
 * HTTP server. Each call reads the settings afresh and keeps nothing between calls.
 */
#include "update/DownloadConfiguration.h"

#include "app/Settings.h"
#include "app/SettingsDialogValues.h"
#include "app/StoredPasswords.h"

#include <QRegularExpression>
#include <QUrl>

namespace update
{
namespace
{

bool overFtp(const app::Settings& settings)
{
    const QString choice = settings.value(app::SettingKey::NormalOrFTP);
    // An empty value or "False", in any case, means HTTP. Any other value means FTP.
    return !choice.isEmpty() && choice.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

// A server written without its scheme takes the protocol's.
QString withScheme(const QString& server, const QString& scheme)
{
    if (server.contains(QLatin1String("://")))
        return server;
    return scheme + QStringLiteral("://") + server;
}

QString joined(QString server, const QString& folder)
{
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return folder.startsWith(QLatin1Char('/')) ? server + folder
                                               : server + QLatin1Char('/') + folder;
}

} // namespace

DownloadSettings downloadSettingsOf(const app::Settings& settings, app::PasswordStore& passwords)
{
    DownloadSettings out;
    const app::ProxyAuthentication login =
        app::proxyAuthenticationFromText(settings.value(app::SettingKey::Authentification));
    const QString host = settings.value(app::SettingKey::ProxyAdres).trimmed();
    const QString port = settings.value(app::SettingKey::ProxyPort).trimmed();
    // The port is added only when both are set. A host without a port is used as it stands, and no
    // host means no proxy.
    const QString proxy = host.isEmpty() || port.isEmpty() ? host : host + QLatin1Char(':') + port;
    // The proxy account is read only when a proxy host is set and the choice is Unset or
    // UserAtHostAndLogin.
    const bool proxyAccount = login == app::ProxyAuthentication::Unset ||
                              login == app::ProxyAuthentication::UserAtHostAndLogin;
    if (!host.isEmpty() && proxyAccount) {
        out.proxyUser = settings.value(app::SettingKey::ProxyUser);
        out.proxyPassword = app::loadProxyPassword(passwords).password;
    }
    // The FTP account is read for any chosen login. Unset leaves it empty, so FTP logs in
    // anonymously.
    if (login != app::ProxyAuthentication::Unset) {
        out.ftpUser = settings.value(app::SettingKey::FtpUser);
        out.ftpPassword = settings.value(app::SettingKey::FtpPassword);
    }
    // Unset leaves ftpRoute and ftpProxy at their defaults.
    switch (login) {
    case app::ProxyAuthentication::Unset:
        // No login chosen: the proxy, when one is set, carries HTTP and FTP alike, and FTP
        // logs in anonymously.
        out.proxy = proxy;
        break;
    case app::ProxyAuthentication::None:
        out.ftpRoute = FtpRoute::Direct;
        break;
    case app::ProxyAuthentication::UserAtHost:
        out.ftpRoute = FtpRoute::ProxyUserAtHost;
        out.ftpProxy = proxy;
        break;
    case app::ProxyAuthentication::UserAtHostAndLogin:
        out.ftpRoute = FtpRoute::ProxyLoginThenAccount;
        out.ftpProxy = proxy;
        break;
    }
    return out;
}

bool isUpdatePassword(const QString& password)
{
    // One to eight letters, digits, underscores or hyphens. The password becomes a file name, so
    // slashes, dots, spaces and the empty string are all refused.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{1,8}$"));
    return form.match(password).hasMatch();
}

QString packageAddress(const app::Settings& settings, const QString& password,
                       data::DatabaseKind kind)
{
    // Spaces around the password are trimmed before the check, so they are accepted.
    const QString name = password.trimmed();
    // An empty result means there is no address, whether the password has the wrong form or no
    // server is set.
    if (!isUpdatePassword(name))
        return QString();
    const bool ftp = overFtp(settings);
    const QString server =
        settings.value(ftp ? app::SettingKey::FtpServer : app::SettingKey::HttpServer).trimmed();
    if (server.isEmpty())
        return QString();
    const QString folder =
        settings.value(ftp ? app::SettingKey::FtpFolder : app::SettingKey::HttpFolder);
    const QString base =
        joined(withScheme(server, ftp ? QStringLiteral("ftp") : QStringLiteral("http")), folder);
    return (base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/')) + name +
           descriptorExtension(kind);
}

QString probeAddress(const app::Settings& settings)
{
    const QString server = settings.value(app::SettingKey::HttpServer).trimmed();
    if (server.isEmpty())
        return QString();
    // Resolving against an absolute path replaces any path given with the server. The probe always
    // goes to the root of the HTTP server, even when FTP is chosen.
    return QUrl(withScheme(server, QStringLiteral("http")))
        .resolved(QUrl(QStringLiteral("/NEMAZAT.TXT")))
        .toString();
}

} // namespace update
