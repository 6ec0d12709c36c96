#pragma once

#include <QString>
#include <QVariant>

// How the columns of the property pages are captioned and which of their cells count.
namespace mechanical
{

// A column named "x" and a number is captioned by that text of the text table; any other
// column by its own name.
QString captionOf(const QString& column);
// The text number a column is captioned by; 0 for a column not named by one.
int textNumberOf(const QString& column);
// The first text of the catalogue of property names: lower numbers name the grade and its
// test condition.
constexpr int FirstPropertyText = 1005;
// A column holding the note code of the value column before it.
bool isNoteColumn(const QString& column);
// Not null, and neither blank nor "0" once trimmed.
bool isPresentValue(const QVariant& value);
// Not null and not 0.
bool isPresentNote(const QVariant& note);

} // namespace mechanical
