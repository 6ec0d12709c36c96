#pragma once

#include "update/PackageDownload.h"

#include <QStringList>

namespace update
{

// What the transfer library is told for one FTP address on the route of the settings.
struct FtpLogin {
    QString url;  // the FTP proxy's own address for the two proxy logins
    QString user; // empty: anonymous
    QString password;
    // Sent once logged in, before the file is asked for: the proxy login's second account.
    QStringList afterLogin;
    bool throughSettingsProxy = false;
};

// Throws UpdateRefused (Download) when a proxy login is chosen but no FTP proxy is set.
FtpLogin ftpLogin(const QString& url, const DownloadSettings& settings);

} // namespace update
