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

} // namespace report
