#include "update/PackageDownload.h"

#include "app/TextTable.h"
#include "update/AnnouncedPartSizes.h"
#include "update/CurlTransfer.h"
#include "update/FailedDownloadLog.h"
#include "update/UpdateRefused.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QStorageInfo>
#include <QUrl>

#include <algorithm>

namespace update
{
namespace
{

// The probe asks only whether the server answers: more than one byte is the answer.
constexpr qint64 ProbeBytes = 2;
// An FTP server that drops a transfer often hands the file over when asked again.
constexpr int FtpAttempts = 3;

// The address of a file beside the descriptor.
QString besideDescriptor(const QString& descriptorUrl, const QString& fileName)
{
    return QUrl(descriptorUrl).resolved(QUrl(fileName)).toString();
}

QString remoteName(const QString& url)
{
    return QFileInfo(QUrl(url).path()).fileName();
}

[[noreturn]] void refuse(const TransferOutcome& outcome, const QString& url)
{
    if (outcome.failure == TransferFailure::Cancelled)
        throw UpdateRefused(Refusal::Cancelled);
    if (outcome.failure == TransferFailure::TimedOut)
        throw UpdateRefused(Refusal::DownloadTimeout, shownAddress(url));
    throw UpdateRefused(
        Refusal::Download,
        QStringLiteral("%1: %2 (%3)").arg(remoteName(url), outcome.description, shownAddress(url)));
}

// What broke off may come whole when asked again; a missing login, a refused route, an
// oversized file or a cancel would only be met again.
bool worthAnotherAttempt(TransferFailure failure)
{
    return failure == TransferFailure::Missing || failure == TransferFailure::TimedOut ||
           failure == TransferFailure::Other;
}

// One attempt into `partial`, which is gone again unless the transfer went through.
TransferOutcome fetchOnce(const QString& url, const QString& partial,
                          const DownloadSettings& settings, const DownloadObserver& observer,
                          const ExpectedFile& expected)
{
    QFile file(partial);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UpdateRefused(Refusal::Download, partial + QStringLiteral(": ") + file.errorString());
    auto removePartial = qScopeGuard([&] {
        file.close();
        QFile::remove(partial);
    });
    Transfer transfer;
    transfer.sink = &file;
    transfer.cancel = observer.cancel;
    transfer.observer = &observer;
    transfer.name = remoteName(url);
    transfer.mostBytes = expected.mostBytes;
    const TransferOutcome outcome = runTransfer(url, settings, transfer);
    file.close();
    if (outcome.failure == TransferFailure::None)
        removePartial.dismiss();
    return outcome;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A package announced larger than the free space would fill the disk before it is refused.
void refuseWithoutRoom(const QString& folder, qint64 bytes)
{
    const qint64 available = QStorageInfo(folder).bytesAvailable();
    if (available >= 0 && available < bytes)
        throw UpdateRefused(Refusal::Download, app::txt(2984).arg(bytes));
}

} // namespace

bool isDownloadAddress(const QString& source)
{
    const QString scheme = QUrl(source).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
           scheme == QLatin1String("ftp");
}

bool downloadFile(const QString& url, const QString& target, const DownloadSettings& settings,
                  const DownloadObserver& observer, const ExpectedFile& expected)
{
    const QString partial = target + QStringLiteral(".part");
    const int attempts = isFtp(url) ? FtpAttempts : 1;
    for (int attempt = 1;; ++attempt) {
        const TransferOutcome outcome = fetchOnce(url, partial, settings, observer, expected);
        if (outcome.failure == TransferFailure::None)
            break;
        if (outcome.failure == TransferFailure::Missing && expected.mayBeMissing)
            return false;
        if (!worthAnotherAttempt(outcome.failure))
            refuse(outcome, url);
        if (attempt == attempts) {
            if (isFtp(url))
                noteFailedDownload(QFileInfo(target).path(), QUrl(url).path());
            refuse(outcome, url);
        }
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
    Transfer transfer;
    transfer.sink = &received;
    transfer.cancel = cancel;
    transfer.name = remoteName(url);
    transfer.stopAfter = ProbeBytes;
    const TransferOutcome outcome = runTransfer(url, settings, transfer);
    ProbeAnswer answer;
    if (outcome.failure == TransferFailure::Cancelled)
        throw UpdateRefused(Refusal::Cancelled);
    if (outcome.failure != TransferFailure::None) {
        answer.errorCode = outcome.code;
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
    const QString name = remoteName(descriptorUrl);
    if (!name.endsWith(descriptorExtension(kind), Qt::CaseInsensitive))
        throw UpdateRefused(Refusal::Descriptor, name);
    const QString descriptorPath = QDir(folder).filePath(name);
    downloadFile(descriptorUrl, descriptorPath, settings, observer, {MostDescriptorBytes});
    const PackageDescriptor descriptor = parseDescriptor(readFile(descriptorPath), kind);
    if (accept)
        accept(descriptor);
    refuseWithoutRoom(folder, descriptor.totalSize);

    // The manifest comes first, small as it is, so that each part is bounded by its own size.
    const QString manifest = signatureFileName(descriptorPath);
    QFile::remove(manifest);
    const QHash<int, qint64> announced =
        downloadFile(besideDescriptor(descriptorUrl, QFileInfo(manifest).fileName()), manifest,
                     settings, observer, {MostManifestBytes, true})
            ? announcedPartSizes(readFile(manifest))
            : QHash<int, qint64>();
    // The manifest is not yet checked: its sizes narrow the bound, never widen it past the
    // descriptor's total.
    qint64 remaining = descriptor.totalSize;
    for (int k = 0; k < descriptor.parts; ++k) {
        const QString part = partFileName(descriptorPath, k);
        const qint64 bound = std::min(remaining, announced.value(k, remaining));
        downloadFile(besideDescriptor(descriptorUrl, QFileInfo(part).fileName()), part, settings,
                     observer, {bound});
        remaining -= QFileInfo(part).size();
    }
    return descriptorPath;
}

} // namespace update
