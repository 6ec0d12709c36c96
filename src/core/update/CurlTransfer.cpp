#include "update/CurlTransfer.h"

#include "app/TextTable.h"
#include "update/FtpLogin.h"
#include "update/LibCurl.h"

#include <QUrl>

#include <algorithm>
#include <memory>

namespace update
{
namespace
{

size_t writeBlock(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    qint64 bytes = static_cast<qint64>(size * count);
    // A server that keeps sending past the bound is cut off here, before the disk fills.
    if (t->mostBytes >= 0 && t->sink->pos() + bytes > t->mostBytes) {
        t->tooLarge = true;
        return 0;
    }
    if (t->stopAfter >= 0)
        bytes = std::min(bytes, t->stopAfter - t->sink->pos());
    if (t->sink->write(data, bytes) != bytes) {
        t->writeFailed = true;
        return 0;
    }
    if (t->stopAfter >= 0 && t->sink->pos() >= t->stopAfter) {
        t->hadEnough = true;
        return 0; // ends the transfer: the rest is not needed
    }
    return size * count;
}

int onProgress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (t->cancel && t->cancel->load())
        return 1; // answers the cancel at once: the transfer stops with an error
    if (t->observer && t->observer->progress)
        t->observer->progress(t->name, done, total);
    return 0;
}

// The strings handed to the library live as long as the transfer.
struct TransferOptions {
    QByteArray address;
    QByteArray proxy;
    QByteArray proxyUser;
    QByteArray proxyPassword;
    QByteArray user;
    QByteArray password;
    bool useProxy = false;
    bool noProxy = false; // not even the one of the environment
    QList<QByteArray> afterLogin;
};

TransferOptions optionsFor(const QString& url, const DownloadSettings& settings)
{
    TransferOptions options;
    options.proxy = settings.proxy.toUtf8();
    options.proxyUser = settings.proxyUser.toUtf8();
    options.proxyPassword = settings.proxyPassword.toUtf8();
    if (!isFtp(url)) {
        options.address = url.toUtf8();
        options.useProxy = !settings.proxy.isEmpty();
        return options;
    }
    const FtpLogin login = ftpLogin(url, settings);
    options.address = login.url.toUtf8();
    options.user = login.user.toUtf8();
    options.password = login.password.toUtf8();
    options.useProxy = login.throughSettingsProxy && !settings.proxy.isEmpty();
    options.noProxy = !login.throughSettingsProxy;
    for (const QString& command : login.afterLogin)
        options.afterLogin << command.toUtf8();
    return options;
}

// A package fetched over https stays on https: a redirection may not strip the encryption.
const char* redirectProtocols(const QString& url)
{
    return QUrl(url).scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0
               ? "https"
               : "http,https";
}

// The FTP server's answer to a file or folder that is not there.
constexpr long FtpNoSuchFile = 550;

TransferFailure failureOf(CURLcode code, long status, const Transfer& transfer)
{
    if (code == CURLE_OK || transfer.hadEnough)
        return TransferFailure::None;
    if (transfer.tooLarge)
        return TransferFailure::TooLarge;
    if (transfer.writeFailed)
        return TransferFailure::Local;
    switch (code) {
    case CURLE_ABORTED_BY_CALLBACK:
        return TransferFailure::Cancelled;
    case CURLE_OPERATION_TIMEDOUT:
        return TransferFailure::TimedOut;
    case CURLE_FILESIZE_EXCEEDED:
        return TransferFailure::TooLarge;
    case CURLE_REMOTE_FILE_NOT_FOUND:
        return TransferFailure::Missing;
    case CURLE_HTTP_RETURNED_ERROR:
        if (status == 404 || status == 410)
            return TransferFailure::Missing;
        return status == 407 ? TransferFailure::LoginOrRoute : TransferFailure::Other;
    // A folder on the way that is not there is refused before the file is asked for.
    case CURLE_REMOTE_ACCESS_DENIED:
        return status == FtpNoSuchFile ? TransferFailure::Missing : TransferFailure::LoginOrRoute;
    // Any other refusal of the file (busy, not yet complete) may pass when asked again.
    case CURLE_FTP_COULDNT_RETR_FILE:
        return status == FtpNoSuchFile ? TransferFailure::Missing : TransferFailure::Other;
    case CURLE_TOO_MANY_REDIRECTS:
        return TransferFailure::Redirect;
    case CURLE_UNSUPPORTED_PROTOCOL:
        // Only a redirection can lead out of the protocols the address started with.
        return status / 100 == 3 ? TransferFailure::Redirect : TransferFailure::LoginOrRoute;
    case CURLE_COULDNT_CONNECT:
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_LOGIN_DENIED:
    case CURLE_QUOTE_ERROR:
    case CURLE_URL_MALFORMAT:
    case CURLE_PEER_FAILED_VERIFICATION:
        return TransferFailure::LoginOrRoute;
    default:
        return TransferFailure::Other;
    }
}

QString descriptionOf(const TransferOutcome& outcome, const Transfer& transfer, const LibCurl& lib)
{
    switch (outcome.failure) {
    case TransferFailure::Missing:
        return app::txt(2980);
    case TransferFailure::TooLarge:
        return app::txt(2981).arg(transfer.mostBytes);
    case TransferFailure::Redirect:
        return outcome.code == CURLE_TOO_MANY_REDIRECTS ? app::txt(2982).arg(MostRedirects)
                                                        : app::txt(2983);
    default:
        break;
    }
    QString description =
        QString::fromUtf8(lib.curl_easy_strerror(static_cast<CURLcode>(outcome.code)));
    if (outcome.code == CURLE_HTTP_RETURNED_ERROR)
        description += QStringLiteral(" (%1)").arg(outcome.status);
    return description;
}

} // namespace

bool isFtp(const QString& url)
{
    return QUrl(url).scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
}

QString shownAddress(const QString& url)
{
    return QUrl(url).toString(QUrl::RemoveUserInfo);
}

TransferOutcome runTransfer(const QString& url, const DownloadSettings& settings,
                            Transfer& transfer)
{
    const LibCurl& lib = libCurl();
    const TransferOptions options = optionsFor(url, settings);
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(lib.curl_easy_init(),
                                                             lib.curl_easy_cleanup);
    curl_slist* commands = nullptr;
    for (const QByteArray& command : options.afterLogin)
        commands = lib.curl_slist_append(commands, command.constData());
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> ownedCommands(
        commands, lib.curl_slist_free_all);
    CURL* c = curl.get();
    lib.curl_easy_setopt(c, CURLOPT_URL, options.address.constData());
    lib.curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,ftp");
    lib.curl_easy_setopt(c, CURLOPT_FAILONERROR, 1L);
    lib.curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    lib.curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT,
                         static_cast<long>(settings.connectTimeoutSeconds));
    lib.curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    lib.curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(settings.stallSeconds));
    lib.curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBlock);
    lib.curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    lib.curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    lib.curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, onProgress);
    lib.curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    // A size announced beyond the bound is refused before a byte of the body arrives.
    if (transfer.mostBytes >= 0)
        lib.curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE,
                             static_cast<curl_off_t>(transfer.mostBytes));
    if (isFtp(url)) {
        // The whole path in one RETR: a missing file is then answered as missing, not as a
        // folder on the way that cannot be entered.
        lib.curl_easy_setopt(c, CURLOPT_FTP_FILEMETHOD, static_cast<long>(CURLFTPMETHOD_NOCWD));
    } else {
        lib.curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
        lib.curl_easy_setopt(c, CURLOPT_MAXREDIRS, MostRedirects);
        lib.curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, redirectProtocols(url));
    }
    if (options.useProxy) {
        lib.curl_easy_setopt(c, CURLOPT_PROXY, options.proxy.constData());
        lib.curl_easy_setopt(c, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        if (!options.proxyUser.isEmpty()) {
            lib.curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, options.proxyUser.constData());
            lib.curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, options.proxyPassword.constData());
        }
    } else if (options.noProxy) {
        lib.curl_easy_setopt(c, CURLOPT_PROXY, "");
    }
    if (!options.user.isEmpty()) {
        lib.curl_easy_setopt(c, CURLOPT_USERNAME, options.user.constData());
        lib.curl_easy_setopt(c, CURLOPT_PASSWORD, options.password.constData());
    }
    if (commands)
        lib.curl_easy_setopt(c, CURLOPT_QUOTE, commands);
    CURLcode code = lib.curl_easy_perform(c);
    TransferOutcome outcome;
    lib.curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &outcome.status);
    // The length of an error page can trip the size bound before the error is seen: the
    // server's answer is what went wrong.
    if (!isFtp(url) && outcome.status >= 400 && code != CURLE_OK)
        code = CURLE_HTTP_RETURNED_ERROR;
    outcome.code = static_cast<int>(code);
    outcome.failure = failureOf(code, outcome.status, transfer);
    outcome.description = descriptionOf(outcome, transfer, lib);
    return outcome;
}

} // namespace update
