#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace report
{

// The Central European code page that older readers of the text and RTF reports expect.

// The byte of the character, nullopt when the code page has none.
std::optional<char> windows1250Byte(QChar c);
bool fitsWindows1250(QStringView text);
// Characters the code page lacks become "?".
QByteArray toWindows1250(QStringView text);
// Appends the bytes of the text when every character has one; otherwise leaves `out` as it
// was and returns false.
bool appendWindows1250(QByteArray& out, QStringView text);
// Appends bytes of the code page as UTF-8; each byte is a whole character, so any piece
// converts alone.
void appendWindows1250AsUtf8(QByteArray& out, QByteArrayView bytes);

} // namespace report
