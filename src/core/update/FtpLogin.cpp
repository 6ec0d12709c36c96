/*
 * Turns one FTP address and the download settings into what the transfer library is told for it.
 * The settings-proxy and direct routes keep the address and the FTP account as they are. The two
 * proxy routes point the address at the FTP proxy and move the real server into the user name.
 * accountAtServer builds that name, viaProxy the rewritten address, and ftpLogin picks the route.
 */
#include "update/FtpLogin.h"

#include "app/TextTable.h"
#include "update/UpdateRefused.h"

#include <QUrl>

namespace update
{
namespace
{

constexpr int FtpPort = 21;

// "account@server", with the server's port when it is not the usual one: the proxy connects
// on to it.
QString accountAtServer(const QUrl& server, const DownloadSettings& settings)
{
    const QString account =
        settings.ftpUser.isEmpty() ? QStringLiteral("anonymous") : settings.ftpUser;
    const int port = server.port(FtpPort);
    return port == FtpPort ? account + QLatin1Char('@') + server.host()
                           : QStringLiteral("%1@%2:%3").arg(account, server.host()).arg(port);
}

// The address with the proxy in place of the server.
QString viaProxy(QUrl url, const QString& proxy)
{
    const QUrl proxyAddress = QUrl::fromUserInput(QStringLiteral("ftp://") + proxy);
    url.setHost(proxyAddress.host());
    url.setPort(proxyAddress.port(FtpPort));
    // Any login written in the address is dropped: the account travels as user and password
    // instead.
    url.setUserInfo(QString());
    return url.toString();
}

} // namespace

FtpLogin ftpLogin(const QString& url, const DownloadSettings& settings)
{
    FtpLogin login;
    login.url = url;
    switch (settings.ftpRoute) {
    case FtpRoute::SettingsProxy:
    case FtpRoute::Direct:
        login.user = settings.ftpUser;
        login.password = settings.ftpPassword;
        login.throughSettingsProxy = settings.ftpRoute == FtpRoute::SettingsProxy;
        return login;
    case FtpRoute::ProxyUserAtHost:
    case FtpRoute::ProxyLoginThenAccount:
        break;
    }
    if (settings.ftpProxy.trimmed().isEmpty())
        throw UpdateRefused(Refusal::Download, QStringLiteral("%1 (%2)").arg(url, app::txt(2920)));
    const QUrl server(url);
    login.url = viaProxy(server, settings.ftpProxy.trimmed());
    if (settings.ftpRoute == FtpRoute::ProxyUserAtHost) {
        login.user = accountAtServer(server, settings);
        login.password = settings.ftpPassword;
        return login;
    }
    // With this route the proxy's own account opens the session, and the server's account follows
    // as USER and PASS commands.
    login.user = settings.proxyUser;
    login.password = settings.proxyPassword;
    login.afterLogin = {QStringLiteral("USER ") + accountAtServer(server, settings),
                        QStringLiteral("PASS ") + settings.ftpPassword};
    return login;
}

} // namespace update
