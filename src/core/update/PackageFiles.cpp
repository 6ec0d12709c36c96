/*
 * Checks the files beside a package descriptor and writes the signed manifest for them.
 * checkPackageFiles reads the descriptor once, finds each part by its exact name and sums their
 * sizes against the descriptor's total. It then hands the manifest to checkManifest, which
 * verifies the signature over the body before expectedParts parses its lines and checkParts
 * compares each part's size and digest. signedManifest builds the same lines through manifestBody
 * and partLine, so the text that is signed is the text expectedParts reads.
 */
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

const QByteArray ManifestHeader = "brex-package 1\n";
const QByteArray SignaturePrefix = "signature ";

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

// Refuses a file it cannot open or that is larger than mostBytes; since the size was checked
// first, reading mostBytes + 1 returns the whole file.
QByteArray readSmallFile(const QString& path, qint64 mostBytes, Refusal refusal)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > mostBytes)
        throw UpdateRefused(refusal, nameOf(path));
    return file.read(mostBytes + 1);
}

QByteArray digestOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The index is padded to two digits: part 3 of 1024 bytes gives "part 03 1024 <digest>", which
// matches the two-character field that expectedParts demands.
QByteArray partLine(int k, qint64 size, const QByteArray& digest)
{
    return QStringLiteral("part %1 %2 ").arg(k, 2, 10, QLatin1Char('0')).arg(size).toLatin1() +
           digest + '\n';
}

QByteArray manifestBody(const QByteArray& descriptorBytes, const QStringList& partPaths)
{
    QByteArray body = ManifestHeader;
    body += "descriptor " + digestOf(descriptorBytes) + '\n';
    for (qsizetype k = 0; k < partPaths.size(); ++k)
        body +=
            partLine(static_cast<int>(k), QFileInfo(partPaths[k]).size(), fileDigest(partPaths[k]));
    return body;
}

struct Manifest {
    QByteArray body;
    QByteArray signature;
};

// The last line that starts with the signature prefix ends the body. The body keeps its final
// newline, so the signed bytes end with the last part's line, and the text after the prefix is
// trimmed before it is decoded from base64.
Manifest splitManifest(const QByteArray& manifest, const QString& descriptorName)
{
    const qsizetype split = manifest.lastIndexOf("\n" + SignaturePrefix);
    if (split < 0)
        throw UpdateRefused(Refusal::Signature, descriptorName);
    return {manifest.left(split + 1),
            QByteArray::fromBase64(manifest.mid(split + 1 + SignaturePrefix.size()).trimmed())};
}

// The manifest's lines, read strictly: the descriptor's digest, then exactly one line per part
// in order. A manifest of any other form describes some other package.
std::vector<ExpectedPart> expectedParts(const QByteArray& body, const PackageFiles& files,
                                        const QByteArray& descriptorBytes)
{
    const QString descriptorName = nameOf(files.descriptorPath);
    QList<QByteArray> lines = body.split('\n');
    // With n parts the body splits into n + 3 pieces: the header, the descriptor line, n part
    // lines and the empty piece after the final newline. With 2 parts that is five.
    if (lines.size() != files.descriptor.parts + 3 || lines.takeFirst() + '\n' != ManifestHeader ||
        !lines.takeLast().isEmpty())
        throw UpdateRefused(Refusal::Digest, descriptorName);
    if (lines.takeFirst() != "descriptor " + digestOf(descriptorBytes))
        throw UpdateRefused(Refusal::Digest, descriptorName);
    std::vector<ExpectedPart> parts;
    for (int k = 0; k < files.descriptor.parts; ++k) {
        const QList<QByteArray> fields = lines[k].split(' ');
        bool sizeRead = false;
        const qint64 size = fields.value(2).toLongLong(&sizeRead);
        // The index must equal k in exactly two digits, the size must be a non-negative number and
        // the digest must be 64 characters long.
        if (fields.size() != 4 || fields[0] != "part" || fields[1].toInt() != k ||
            fields[1].size() != 2 || !sizeRead || size < 0 || fields[3].size() != 64)
            throw UpdateRefused(Refusal::Digest, descriptorName);
        parts.push_back({size, fields[3]});
    }
    return parts;
}

// Every part as the manifest says it is; a part that differs is named. Taken before the archive
// is read although the reader takes the digests again: a damaged part would otherwise be told as
// an archive that cannot be unpacked, before its end is reached and its digest compared.
void checkParts(const PackageFiles& files)
{
    for (qsizetype k = 0; k < files.partPaths.size(); ++k) {
        const ExpectedPart& expected = files.expectedParts[static_cast<size_t>(k)];
        const QString& path = files.partPaths[k];
        if (QFileInfo(path).size() != expected.size || fileDigest(path) != expected.digest)
            throw UpdateRefused(Refusal::Digest, nameOf(path));
    }
}

void checkManifest(PackageFiles& files, const QByteArray& descriptorBytes,
                   const QByteArray& manifest, const QByteArray& publicKey)
{
    const QString descriptorName = nameOf(files.descriptorPath);
    const Manifest m = splitManifest(manifest, descriptorName);
    // The signature is checked over the body before any of its lines is trusted; an empty key
    // skips only this step, and the digests below still hold.
    if (!publicKey.isEmpty() && !verifySignature(publicKey, m.body, m.signature))
        throw UpdateRefused(Refusal::Signature, descriptorName);
    files.expectedParts = expectedParts(m.body, files, descriptorBytes);
    checkParts(files);
}

} // namespace

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData streams the whole file through the hash, and a file that cannot be opened or read
    // counts as an incomplete part.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        throw UpdateRefused(Refusal::PartsIncomplete, nameOf(path));
    return hash.result().toHex();
}

PackageFiles checkPackageFiles(const QString& descriptorPath, data::DatabaseKind kind,
                               const QByteArray& publicKey, bool allowUnsigned)
{
    // Without a key nothing can be trusted; only the maker's explicit test takes that.
    const bool haveKey = !publicKey.trimmed().isEmpty();
    if (!haveKey && !allowUnsigned)
        throw UpdateRefused(Refusal::NoTrustedKey);
    PackageFiles files;
    files.descriptorPath = descriptorPath;
    // Read once: the bytes parsed are the bytes whose digest the manifest must give.
    const QByteArray descriptorBytes =
        readSmallFile(descriptorPath, MostDescriptorBytes, Refusal::Descriptor);
    files.descriptor = parseDescriptor(descriptorBytes, kind);
    // Each part must exist as a regular file under its exact name; the sizes are summed for the
    // total check below.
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
        throw UpdateRefused(Refusal::PartsIncomplete,
                            nameOf(partFileName(descriptorPath, files.descriptor.parts)));
    // The refusal names the package by the descriptor's name less its last two characters, plus a
    // wildcard: a descriptor named abcdef is reported as (abcd*).
    if (sum != files.descriptor.totalSize)
        throw UpdateRefused(Refusal::PartsIncomplete,
                            QStringLiteral("(%1*)").arg(nameOf(descriptorPath).chopped(2)));
    const QString manifestPath = signatureFileName(descriptorPath);
    // Without a manifest, only a package the caller allows unsigned goes on, and it then has no
    // expected parts.
    if (!QFileInfo(manifestPath).isFile()) {
        if (!allowUnsigned)
            throw UpdateRefused(Refusal::Unsigned, nameOf(descriptorPath));
        return files;
    }
    checkManifest(files, descriptorBytes,
                  readSmallFile(manifestPath, MostManifestBytes, Refusal::Signature),
                  haveKey ? publicKey : QByteArray());
    // True only when a key was given, because checkManifest has already thrown for any signature
    // that did not verify.
    files.signedPackage = haveKey;
    return files;
}

QByteArray signedManifest(const QString& descriptorPath, const QStringList& partPaths,
                          const QByteArray& privateKey)
{
    const QByteArray body = manifestBody(
        readSmallFile(descriptorPath, MostDescriptorBytes, Refusal::Descriptor), partPaths);
    // The signature line follows the body in the form splitManifest looks for, with the raw
    // signature written in base64.
    return body + SignaturePrefix + signMessage(privateKey, body).toBase64() + '\n';
}

} // namespace update
