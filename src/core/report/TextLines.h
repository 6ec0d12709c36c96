#pragma once

#include <QString>
#include <QStringList>

namespace report
{

// The lines of a stored text. Lines end in CR LF, CR or LF; the last line needs no end, and a
// text that ends with a line end has no empty line after it.
QStringList storedLines(const QString& text);

// Where a line may break: at any blank, or preferably at the blank after the "," or ";" that
// ends an item of a composition ("Mn max 2,00; S max 0,030"), so that an element never stands
// on one line and its value on the next.
enum class BreakAt { AnyBlank, ItemEnd };

// A line cut into pieces of at most `width` characters: each piece ends after the last blank
// (of the kind asked for, else any) that leaves it shorter than `width`, or is cut hard at
// `width` when the piece has no such blank. A remainder that fits once trimmed is trimmed.
// Every piece moves on by one character at least, so the wrapping always ends.
QStringList wrappedLine(const QString& line, int width, BreakAt at = BreakAt::AnyBlank);

// Where the blank of an odd difference goes when a text is centred.
enum class OddBlank { After, Before };
// The text centred in `width` blanks; the text is no longer than width.
QString centred(const QString& text, int width, OddBlank odd = OddBlank::After);
// The same appended to a line being put together.
void appendCentred(QString& line, QStringView text, int width, OddBlank odd = OddBlank::After);
// The text followed by blanks up to `width` characters, appended to the line.
void appendPadded(QString& line, QStringView text, int width);

} // namespace report
