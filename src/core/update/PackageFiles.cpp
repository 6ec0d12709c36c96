#include "update/PackageFiles.h"

#include "update/PackageSignature.h"
#include "update/UpdateRefused.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace update
{
namespace
{

constexpr qint64 MostDescriptorBytes = 256;
constexpr qint64 MostManifestBytes = 64 * 1024;
const QByteArray ManifestHeader = "brex-package 1\n";
const QByteArray SignaturePrefix = "signature ";

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw UpdateRefused(Refusal::PartsIncomplete, QFileInfo(path).fileName());
    return hash.result().toHex();
}

QByteArray readSmallFile(const QString& path, qint64 mostBytes, Refusal refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > mostBytes)
        throw UpdateRefused(refusal, QFileInfo(path).fileName());
    return file.readAll();
}

QByteArray manifestBody(const QString& descriptorPath, const QStringList& partPaths)
{
    QByteArray body = ManifestHeader;
    body += "descriptor " + fileDigest(descriptorPath) + '\n';
    for (qsizetype k = 0; k < partPaths.size(); ++k) {
        body += QStringLiteral("part %1 %2 ")
                    .arg(k, 2, 10, QLatin1Char('0'))
                    .arg(QFileInfo(partPaths[k]).size())
                    .toLatin1() +
                fileDigest(partPaths[k]) + '\n';
    }
    return body;
}

void checkManifest(const PackageFiles& files, const QByteArray& manifest,
                   const QByteArray& publicKey)
{
    const qsizetype split = manifest.lastIndexOf("\n" + SignaturePrefix);
    if (split < 0)
        throw UpdateRefused(Refusal::Signature, QFileInfo(files.descriptorPath).fileName());
    const QByteArray body = manifest.left(split + 1);
    const QByteArray signature =
        QByteArray::fromBase64(manifest.mid(split + 1 + SignaturePrefix.size()).trimmed());
    if (!publicKey.isEmpty() && !verifySignature(publicKey, body, signature))
        throw UpdateRefused(Refusal::Signature, QFileInfo(files.descriptorPath).fileName());
    // The signature covers what the maker made; the files here must be exactly that.
    if (body != manifestBody(files.descriptorPath, files.partPaths))
        throw UpdateRefused(Refusal::Digest, QFileInfo(files.descriptorPath).fileName());
}

} // namespace

PackageFiles checkPackageFiles(const QString& descriptorPath, data::DatabaseKind kind,
                               const QByteArray& publicKey)
{
    PackageFiles files;
    files.descriptorPath = descriptorPath;
    files.descriptor = parseDescriptor(
        readSmallFile(descriptorPath, MostDescriptorBytes, Refusal::Descriptor), kind);
    qint64 sum = 0;
    for (int k = 0; k < files.descriptor.parts; ++k) {
        const QString part = partFileName(descriptorPath, k);
        const QFileInfo info(part);
        if (!info.isFile())
            throw UpdateRefused(Refusal::PartsIncomplete, info.fileName());
        sum += info.size();
        files.partPaths << part;
    }
    // A part beyond the count would be left out of the archive without anyone noticing.
    if (QFileInfo(partFileName(descriptorPath, files.descriptor.parts)).exists() &&
        files.descriptor.parts < MostParts)
        throw UpdateRefused(
            Refusal::PartsIncomplete,
            QFileInfo(partFileName(descriptorPath, files.descriptor.parts)).fileName());
    if (sum != files.descriptor.totalSize)
        throw UpdateRefused(
            Refusal::PartsIncomplete,
            QStringLiteral("(%1*)").arg(QFileInfo(descriptorPath).fileName().chopped(2)));
    const QString manifestPath = signatureFileName(descriptorPath);
    if (!QFileInfo(manifestPath).isFile()) {
        if (!publicKey.isEmpty())
            throw UpdateRefused(Refusal::Unsigned, QFileInfo(descriptorPath).fileName());
        return files;
    }
    checkManifest(files, readSmallFile(manifestPath, MostManifestBytes, Refusal::Signature),
                  publicKey);
    files.signedPackage = !publicKey.isEmpty();
    return files;
}

QByteArray signedManifest(const QString& descriptorPath, const QStringList& partPaths,
                          const QByteArray& privateKey)
{
    const QByteArray body = manifestBody(descriptorPath, partPaths);
    return body + SignaturePrefix + signMessage(privateKey, body).toBase64() + '\n';
}

} // namespace update
