/*
 * Checks a trusted key given as base64 text: a size limit, a UTF-8 byte order mark and surrounding
 * whitespace dropped, strict decoding to exactly 32 bytes. A valid key comes back re-encoded from
 * its decoded bytes. keyFingerprint shows the first 16 bytes of the key's SHA-256 as hex groups.
 */
#include "update/TrustedKey.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>

namespace update
{
namespace
{

constexpr qsizetype KeyBytes = 32;
constexpr qsizetype FingerprintBytes = 16;
constexpr qsizetype DigitsPerGroup = 4;

TrustedKey refused(KeyProblem problem)
{
    return {QByteArray(), problem};
}

} // namespace

TrustedKey parseTrustedKey(const QByteArray& text)
{
    // The limit is checked on the raw text before trimming, so whitespace padding counts against
    // it.
    if (text.size() > KeyTextLimit)
        return refused(KeyProblem::TooLong);
    QByteArray key = text;
    if (key.startsWith("\xEF\xBB\xBF"))
        key.remove(0, 3);
    key = key.trimmed();
    if (key.isEmpty())
        return refused(KeyProblem::Empty);
    const auto decoded =
        QByteArray::fromBase64Encoding(key, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return refused(KeyProblem::NotBase64);
    if (decoded.decoded.size() != KeyBytes)
        return refused(KeyProblem::WrongLength);
    return {decoded.decoded.toBase64(), KeyProblem::None};
}

TrustedKey readTrustedKeyFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused(KeyProblem::Unreadable);
    // Reading one byte past the limit lets parseTrustedKey report an oversized file as TooLong
    // rather than parse a cut key.
    const QByteArray content = file.read(KeyTextLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(KeyProblem::Unreadable);
    return parseTrustedKey(content);
}

QString keyFingerprint(const QByteArray& base64)
{
    // Text that is not a valid key gives an empty fingerprint rather than a hash of bad bytes.
    const TrustedKey key = parseTrustedKey(base64);
    if (!key.valid())
        return {};
    const QByteArray raw = QByteArray::fromBase64(key.base64);
    const QByteArray digits = QCryptographicHash::hash(raw, QCryptographicHash::Sha256)
                                  .left(FingerprintBytes)
                                  .toHex()
                                  .toUpper();
    QStringList groups;
    // The 16 bytes give 32 hex digits, which split into eight groups of four joined by spaces.
    for (qsizetype at = 0; at < digits.size(); at += DigitsPerGroup)
        groups.append(QString::fromLatin1(digits.mid(at, DigitsPerGroup)));
    return groups.join(QLatin1Char(' '));
}

} // namespace update
