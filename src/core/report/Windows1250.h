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
// The same from UTF-8 text read in pieces: the beginning of a character that the piece cuts
// is kept in `carry` for the next piece.
QByteArray utf8ToWindows1250(QByteArrayView utf8, QByteArray& carry);

} // namespace report
