/*
 * Converts between UTF-16 text and the single-byte Central European code page. UpperHalf gives the
 * character of each byte from 0x80 up, and byteOfCharacter() inverts it once into a table indexed
 * by UTF-16 code unit. Every lookup, check and append reads that table, where 0 means no byte, so
 * code 0 is handled apart from it.
 */
#include "report/Windows1250.h"

#include <array>

namespace report
{
namespace
{

// The characters of bytes 0x80 … 0xFF; 0 where the byte has none.
constexpr std::array<char16_t, 128> UpperHalf{
    0x20AC, 0,      0x201A, 0,      0x201E, 0x2026, 0x2020, 0x2021, 0,      0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0,      0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

// The byte of every character of the Basic Multilingual Plane, 0 where there is none: a
// report of a million rows asks for each of its characters.
const std::array<unsigned char, 0x10000>& byteOfCharacter()
{
    // Built on the first call only, as a function-local static, and shared by every later lookup;
    // index 0 stays 0.
    static const auto table = [] {
        std::array<unsigned char, 0x10000> bytes{};
        // Codes below 0x80 map to the same byte.
        for (char16_t code = 1; code < 0x80; ++code)
            bytes[code] = static_cast<unsigned char>(code);
        for (size_t i = 0; i < UpperHalf.size(); ++i) {
            // Entries of UpperHalf that are 0 are skipped, so no character maps to those bytes.
            if (UpperHalf[i] != 0)
                bytes[UpperHalf[i]] = static_cast<unsigned char>(0x80 + i);
        }
        return bytes;
    }();
    return table;
}

} // namespace

std::optional<char> windows1250Byte(QChar c)
{
    const char16_t code = c.unicode();
    // Code 0 has byte 0, which the table cannot tell apart from a missing byte.
    if (code == 0)
        return '\0';
    const unsigned char byte = byteOfCharacter()[code];
    if (byte == 0)
        return std::nullopt;
    return static_cast<char>(byte);
}

bool fitsWindows1250(QStringView text)
{
    const auto& bytes = byteOfCharacter();
    for (const QChar c : text) {
        // Codes below 0x80 always fit, so only higher codes are looked up.
        if (c.unicode() >= 0x80 && bytes[c.unicode()] == 0)
            return false;
    }
    return true;
}

QByteArray toWindows1250(QStringView text)
{
    const auto& bytes = byteOfCharacter();
    QByteArray out(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // A character without a byte becomes '?'; code 0 stays a NUL byte.
        out[i] = code == 0 ? '\0' : bytes[code] != 0 ? static_cast<char>(bytes[code]) : '?';
    }
    return out;
}

bool appendWindows1250(QByteArray& out, QStringView text)
{
    const auto& bytes = byteOfCharacter();
    const qsizetype start = out.size();
    // Room for one byte per character is made first, then filled through a raw pointer.
    out.resize(start + text.size());
    char* written = out.data() + start;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code >= 0x80 && bytes[code] == 0) {
            // At the first character without a byte, out is cut back to its old size and false is
            // returned, so the caller gets either all of the text or none of it.
            out.resize(start);
            return false;
        }
        *written++ = static_cast<char>(code < 0x80 ? code : bytes[code]);
    }
    return true;
}

void appendWindows1250AsUtf8(QByteArray& out, QByteArrayView piece)
{
    const qsizetype start = out.size();
    // Three bytes per input byte is the most UTF-8 needs for a character below 0x10000; the final
    // resize trims the unused room.
    out.resize(start + piece.size() * 3);
    char* written = out.data() + start;
    for (const char byte : piece) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x80) {
            *written++ = byte;
            continue;
        }
        const char16_t c = UpperHalf[code - 0x80];
        // Codes below 0x800 take two bytes and others three: 0x0150 gives C5 90, and 0x2026 gives
        // E2 80 A6.
        if (c < 0x800) {
            *written++ = static_cast<char>(0xC0 | (c >> 6));
        } else {
            *written++ = static_cast<char>(0xE0 | (c >> 12));
            *written++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        }
        *written++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    out.resize(written - out.data());
}

} // namespace report
