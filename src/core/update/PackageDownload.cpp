#include "update/PackageDownload.h"

#include "update/FtpLogin.h"
#include "update/LibCurl.h"
#include "update/UpdateRefused.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace update
{
namespace
{

constexpr qint64 MostDescriptorBytes = 256;
// The probe asks only whether the server answers: more than one byte is the answer.
constexpr qint64 ProbeBytes = 2;

struct Transfer {
    QIODevice* sink;
    const std::atomic<bool>* cancel;
    const DownloadObserver* observer; // null: nobody watches
    QString name;
    qint64 stopAfter = -1; // bytes enough for the caller; -1: the whole file
    bool writeFailed = false;
    bool hadEnough = false;
};

size_t writeBlock(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    qint64 bytes = static_cast<qint64>(size * count);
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

// The address of a file beside the descriptor.
QString besideDescriptor(const QString& descriptorUrl, const QString& fileName)
{
    return QUrl(descriptorUrl).resolved(QUrl(fileName)).toString();
}

bool isFtp(const QString& url)
{
    return QUrl(url).scheme().compare(QLatin1String("ftp"), Qt::CaseInsensitive) == 0;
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

struct TransferOutcome {
    CURLcode code = CURLE_OK;
    long status = 0;
    QString description;
};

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
    TransferOutcome outcome;
    outcome.code = lib.curl_easy_perform(c);
    lib.curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &outcome.status);
    outcome.description = QString::fromUtf8(lib.curl_easy_strerror(outcome.code));
    if (outcome.code == CURLE_HTTP_RETURNED_ERROR)
        outcome.description += QStringLiteral(" (%1)").arg(outcome.status);
    return outcome;
}

} // namespace

bool isDownloadAddress(const QString& source)
{
    const QString scheme = QUrl(source).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

bool downloadFile(const QString& url, const QString& target, const DownloadSettings& settings,
                  const DownloadObserver& observer, bool mayBeMissing)
{
    const QString partial = target + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UpdateRefused(Refusal::Download, partial + QStringLiteral(": ") + file.errorString());
    Transfer transfer{&file, observer.cancel, &observer, QFileInfo(target).fileName()};
    const TransferOutcome outcome = runTransfer(url, settings, transfer);
    file.close();
    if (outcome.code != CURLE_OK) {
        QFile::remove(partial);
        if (outcome.code == CURLE_ABORTED_BY_CALLBACK)
            throw UpdateRefused(Refusal::Cancelled);
        if (outcome.code == CURLE_OPERATION_TIMEDOUT)
            throw UpdateRefused(Refusal::DownloadTimeout, url);
        const bool missing = outcome.code == CURLE_REMOTE_FILE_NOT_FOUND ||
                             (outcome.code == CURLE_HTTP_RETURNED_ERROR &&
                              (outcome.status == 404 || outcome.status == 410));
        if (missing && mayBeMissing)
            return false;
        throw UpdateRefused(Refusal::Download,
                            QStringLiteral("%1 (%2)").arg(url, outcome.description));
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target))
        throw UpdateRefused(Refusal::Download, target);
    return true;
}

ProbeAnswer probeServer(const QString& url, const DownloadSettings& settings,
                        const std::atomic<bool>* cancel)
{
    QBuffer received;
    received.open(QIODevice::WriteOnly);
    Transfer transfer{&received, cancel, nullptr, QFileInfo(QUrl(url).path()).fileName()};
    transfer.stopAfter = ProbeBytes;
    const TransferOutcome outcome = runTransfer(url, settings, transfer);
    ProbeAnswer answer;
    if (outcome.code == CURLE_ABORTED_BY_CALLBACK)
        throw UpdateRefused(Refusal::Cancelled);
    if (outcome.code != CURLE_OK && !transfer.hadEnough) {
        answer.errorCode = static_cast<int>(outcome.code);
        answer.errorDescription = outcome.description;
        return answer;
    }
    answer.online = received.size() >= ProbeBytes;
    return answer;
}

QString downloadPackage(const QString& descriptorUrl, const QString& folder,
                        data::DatabaseKind kind, const DownloadSettings& settings,
                        const DownloadObserver& observer,
                        const std::function<void(const PackageDescriptor&)>& accept)
{
    QDir().mkpath(folder);
    const QString name = QFileInfo(QUrl(descriptorUrl).path()).fileName();
    if (!name.endsWith(descriptorExtension(kind), Qt::CaseInsensitive))
        throw UpdateRefused(Refusal::Descriptor, name);
    const QString descriptorPath = QDir(folder).filePath(name);
    downloadFile(descriptorUrl, descriptorPath, settings, observer);
    QFile file(descriptorPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostDescriptorBytes)
        throw UpdateRefused(Refusal::Descriptor, name);
    const PackageDescriptor descriptor = parseDescriptor(file.readAll(), kind);
    if (accept)
        accept(descriptor);
    for (int k = 0; k < descriptor.parts; ++k) {
        const QString part = partFileName(descriptorPath, k);
        downloadFile(besideDescriptor(descriptorUrl, QFileInfo(part).fileName()), part, settings,
                     observer);
    }
    const QString signature = signatureFileName(descriptorPath);
    QFile::remove(signature);
    downloadFile(besideDescriptor(descriptorUrl, QFileInfo(signature).fileName()), signature,
                 settings, observer, true);
    return descriptorPath;
}

} // namespace update
