#pragma once

#include <QByteArray>
#include <QString>

// The statement files of a package are scrambled: each byte combined by exclusive-or with a key
// word repeated over the text, followed by four bytes of the plain text's CRC-32 so that a
// damaged file is told from a good one before any statement runs. Both sides work in memory.
namespace update
{

QByteArray scrambleStatements(const QString& plainText);
// Throws UpdateRefused(Unscramble) when the check does not match or the text is not UTF-8.
QString unscrambleStatements(const QByteArray& scrambled, const QString& fileName);

} // namespace update
