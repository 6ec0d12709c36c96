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

// What is known of a file before it arrives.
struct ExpectedFile {
    // More bytes are refused: the transfer is cut off and nothing of it stays. -1: no bound.
    qint64 mostBytes = -1;
    // A file that is not there returns false instead of refusing.
    bool mayBeMissing = false;
};

// One file. An HTTP error page is an error, not content; HTTP follows up to five redirections,
// never from https to plain http. FTP asks three times for a file that does not come, then
// notes it in "Error.log" beside the target. Throws UpdateRefused: Download (naming the file,
// why, and the address without its login), DownloadTimeout, Cancelled.
bool downloadFile(const QString& url, const QString& target, const DownloadSettings& settings,
                  const DownloadObserver& observer, const ExpectedFile& expected = {});

// The descriptor at `descriptorUrl`, then, once `accept` did not throw for it (the month is
// new, the kind is right), the signature beside it and every part. Nothing grows beyond what
// was announced for it: the descriptor and the signature have small bounds of their own, each
// part the size the signature's manifest gives it, and all parts together the descriptor's
// total size, which must also fit on the disk. Returns the local descriptor in `folder`.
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
