#include "update/DownloadConfiguration.h"

#include "app/Settings.h"
#include "app/StoredPasswords.h"

#include <QRegularExpression>

namespace update
{
namespace
{

bool overFtp(const app::Settings& settings)
{
    const QString choice = settings.value(app::SettingKey::NormalOrFTP);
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
    const QString host = settings.value(app::SettingKey::ProxyAdres);
    if (!host.isEmpty()) {
        const QString port = settings.value(app::SettingKey::ProxyPort);
        out.proxy = port.isEmpty() ? host : host + QLatin1Char(':') + port;
        out.proxyUser = settings.value(app::SettingKey::ProxyUser);
        out.proxyPassword = app::loadProxyPassword(passwords).password;
    }
    if (settings.value(app::SettingKey::Authentification) == QLatin1String("None")) {
        out.ftpUser = settings.value(app::SettingKey::FtpUser);
        out.ftpPassword = settings.value(app::SettingKey::FtpPassword);
    }
    return out;
}

bool isUpdatePassword(const QString& password)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{1,8}$"));
    return form.match(password).hasMatch();
}

QString packageAddress(const app::Settings& settings, const QString& password,
                       data::DatabaseKind kind)
{
    const QString name = password.trimmed();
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

} // namespace update
