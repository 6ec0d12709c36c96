#pragma once

#include "update/PackageDescriptor.h"

#include <QString>
#include <atomic>
#include <functional>

// Fetching a package over HTTP(S) or FTP into the update folder, off the window's thread. Each
// file arrives as "name.part" and takes its name only when it is complete, so a broken transfer
// never leaves a file that looks whole.
namespace update
{

// How an FTP address is reached: the proxy login the settings dialog offers.
enum class FtpRoute {
    SettingsProxy,         // no login chosen: through `proxy` when one is set, as HTTP is
    Direct,                // straight to the server with the FTP account, never a proxy
    ProxyUserAtHost,       // the FTP proxy at `ftpProxy` takes the login "account@server"
    ProxyLoginThenAccount, // the proxy's own login first, then "account@server" on it
};

struct DownloadSettings {
    int connectTimeoutSeconds = 30;
    // A transfer slower than one byte a second for this long has stalled.
    int stallSeconds = 60;
    QString proxy; // host:port; empty: direct
    QString proxyUser;
    QString proxyPassword;
    // FTP account; empty logs in anonymously.
    QString ftpUser;
    QString ftpPassword;
    FtpRoute ftpRoute = FtpRoute::SettingsProxy;
    QString ftpProxy; // host:port of the FTP proxy of the two proxy logins
};

struct DownloadObserver {
    std::function<void(const QString& file, qint64 done, qint64 total)> progress;
    const std::atomic<bool>* cancel = nullptr;
};

// One file. An HTTP error page is an error, not content. Throws UpdateRefused: Download
// (naming the address and the reason), DownloadTimeout, Cancelled. `mayBeMissing` makes a
// missing file return false instead.
bool downloadFile(const QString& url, const QString& target, const DownloadSettings& settings,
                  const DownloadObserver& observer, bool mayBeMissing = false);

// The descriptor at `descriptorUrl`, then, once `accept` did not throw for it (the month is
// new, the kind is right), every part and the signature beside it. Returns the local
// descriptor in `folder`.
QString downloadPackage(const QString& descriptorUrl, const QString& folder,
                        data::DatabaseKind kind, const DownloadSettings& settings,
                        const DownloadObserver& observer,
                        const std::function<void(const PackageDescriptor&)>& accept);

bool isDownloadAddress(const QString& source);

// Whether the maker's server answers, asked before anything else: the small file at `url`
// gives more than one byte. A transfer that fails says its error code and description.
// Throws UpdateRefused: Cancelled.
struct ProbeAnswer {
    bool online = false;
    int errorCode = 0; // of the transfer; 0 when it went through
    QString errorDescription;
};
ProbeAnswer probeServer(const QString& url, const DownloadSettings& settings,
                        const std::atomic<bool>* cancel);

} // namespace update
