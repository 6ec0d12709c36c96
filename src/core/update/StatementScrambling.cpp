/*
 * Scrambling XORs the UTF-8 bytes with the repeating key word and appends the little-endian CRC-32
 * of the plain bytes. Unscrambling splits off the last four bytes, XORs again because the same
 * step undoes itself, and refuses unless the checksum and the UTF-8 both hold.
 */
#include "update/StatementScrambling.h"

#include "update/UpdateRefused.h"

#include <QStringDecoder>
#include <QtEndian>
#include <array>

namespace update
{
namespace
{

// Shared with the tool that makes the packages: sixteen capital letters.
constexpr char KeyWord[] = "OCELOLITINAKOVMZ";
constexpr int KeyLength = 16;

void combine(QByteArray& bytes)
{
    // Byte i takes key letter i mod 16, so the key restarts every sixteen bytes whatever the
    // text's length.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(bytes[i] ^ KeyWord[i % KeyLength]);
}

quint32 crc32(const QByteArray& bytes)
{
    static const auto table = [] {
        std::array<quint32, 256> t{};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (const char b : bytes)
        c = table[(c ^ static_cast<quint8>(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

} // namespace

QByteArray scrambleStatements(const QString& plainText)
{
    const QByteArray plain = plainText.toUtf8();
    QByteArray out = plain;
    combine(out);
    char check[4];
    qToLittleEndian(crc32(plain), check);
    out.append(check, 4);
    return out;
}

QString unscrambleStatements(const QByteArray& scrambled, const QString& fileName)
{
    if (scrambled.size() < 4)
        throw UpdateRefused(Refusal::Unscramble, fileName);
    QByteArray plain = scrambled.left(scrambled.size() - 4);
    combine(plain);
    // The check is over the plain bytes, so it fails both for a damaged file and for bytes
    // scrambled with another key word.
    if (qFromLittleEndian<quint32>(scrambled.constData() + plain.size()) != crc32(plain))
        throw UpdateRefused(Refusal::Unscramble, fileName);
    // The decoder reports bad UTF-8 instead of silently putting in replacement characters.
    auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decode(plain);
    if (decode.hasError())
        throw UpdateRefused(Refusal::Unscramble, fileName);
    return text;
}

} // namespace update
