#pragma once

#include "update/PackageDownload.h"

#include <QIODevice>
#include <QString>

// One transfer with the transfer library on the route of the settings, and what became of it in
// the terms the update speaks: cancelled, stalled, missing, larger than announced, sent
// somewhere it may not go.
namespace update
{

struct Transfer {
    QIODevice* sink = nullptr;
    const std::atomic<bool>* cancel = nullptr;
    const DownloadObserver* observer = nullptr; // null: nobody watches
    QString name;
    qint64 stopAfter = -1; // bytes enough for the caller; -1: the whole file
    qint64 mostBytes = -1; // more is refused and the transfer cut; -1: no bound
    bool writeFailed = false;
    bool hadEnough = false;
    bool tooLarge = false;
};

enum class TransferFailure {
    None,
    Cancelled,
    TimedOut,
    Missing,      // the server says the file is not there
    TooLarge,     // more bytes than the bound, announced or sent
    Redirect,     // too many redirections, or one to an address that is not allowed
    LoginOrRoute, // no connection, no login: another attempt would meet the same door
    Local,        // the file here could not be written
    Other,        // the transfer broke off
};

struct TransferOutcome {
    TransferFailure failure = TransferFailure::None;
    int code = 0;    // of the transfer library; 0 when it went through
    long status = 0; // the server's last answer code
    QString description;
};

// Redirections an HTTP download follows before it gives up.
inline constexpr long MostRedirects = 5;

TransferOutcome runTransfer(const QString& url, const DownloadSettings& settings,
                            Transfer& transfer);

bool isFtp(const QString& url);

// The address as it may be shown or logged: without a user name or password in it.
QString shownAddress(const QString& url);

} // namespace update
