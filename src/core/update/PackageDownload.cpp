#include "update/PackageDownload.h"

#include "update/LibCurl.h"
#include "update/UpdateRefused.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace update
{
namespace
{

constexpr qint64 MostDescriptorBytes = 256;

struct Transfer {
    QFile* file;
    const DownloadObserver* observer;
    QString name;
    bool writeFailed = false;
};

size_t writeBlock(char* data, size_t size, size_t count, void* user)
{
    auto* t = static_cast<Transfer*>(user);
    const qint64 bytes = static_cast<qint64>(size * count);
    if (t->file->write(data, bytes) != bytes) {
        t->writeFailed = true;
        return 0;
    }
    return size * count;
}

int onProgress(void* user, curl_off_t total, curl_off_t done, curl_off_t, curl_off_t)
{
    auto* t = static_cast<Transfer*>(user);
    if (t->observer->cancel && t->observer->cancel->load())
        return 1; // answers the cancel at once: the transfer stops with an error
    if (t->observer->progress)
        t->observer->progress(t->name, done, total);
    return 0;
}

// The address of a file beside the descriptor.
QString besideDescriptor(const QString& descriptorUrl, const QString& fileName)
{
    return QUrl(descriptorUrl).resolved(QUrl(fileName)).toString();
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
    const LibCurl& lib = libCurl();
    const QString partial = target + QStringLiteral(".part");
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UpdateRefused(Refusal::Download, partial + QStringLiteral(": ") + file.errorString());
    Transfer transfer{&file, &observer, QFileInfo(target).fileName()};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(lib.curl_easy_init(),
                                                             lib.curl_easy_cleanup);
    const QByteArray address = url.toUtf8();
    const QByteArray proxy = settings.proxy.toUtf8();
    const QByteArray proxyUser = settings.proxyUser.toUtf8();
    const QByteArray proxyPassword = settings.proxyPassword.toUtf8();
    const QByteArray ftpUser = settings.ftpUser.toUtf8();
    const QByteArray ftpPassword = settings.ftpPassword.toUtf8();
    CURL* c = curl.get();
    lib.curl_easy_setopt(c, CURLOPT_URL, address.constData());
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
    if (!settings.proxy.isEmpty()) {
        lib.curl_easy_setopt(c, CURLOPT_PROXY, proxy.constData());
        if (!settings.proxyUser.isEmpty()) {
            lib.curl_easy_setopt(c, CURLOPT_PROXYUSERNAME, proxyUser.constData());
            lib.curl_easy_setopt(c, CURLOPT_PROXYPASSWORD, proxyPassword.constData());
        }
    }
    if (!settings.ftpUser.isEmpty() && QUrl(url).scheme().toLower() == QLatin1String("ftp")) {
        lib.curl_easy_setopt(c, CURLOPT_USERNAME, ftpUser.constData());
        lib.curl_easy_setopt(c, CURLOPT_PASSWORD, ftpPassword.constData());
    }
    const CURLcode rc = lib.curl_easy_perform(c);
    long status = 0;
    lib.curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    file.close();
    if (rc != CURLE_OK) {
        QFile::remove(partial);
        if (rc == CURLE_ABORTED_BY_CALLBACK)
            throw UpdateRefused(Refusal::Cancelled);
        if (rc == CURLE_OPERATION_TIMEDOUT)
            throw UpdateRefused(Refusal::DownloadTimeout, url);
        const bool missing = rc == CURLE_REMOTE_FILE_NOT_FOUND ||
                             (rc == CURLE_HTTP_RETURNED_ERROR && (status == 404 || status == 410));
        if (missing && mayBeMissing)
            return false;
        throw UpdateRefused(
            Refusal::Download,
            QStringLiteral("%1 (%2)").arg(url, QString::fromUtf8(lib.curl_easy_strerror(rc))));
    }
    QFile::remove(target);
    if (!QFile::rename(partial, target))
        throw UpdateRefused(Refusal::Download, target);
    return true;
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
