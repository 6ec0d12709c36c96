#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace results
{

// Rows as tab-separated text for the clipboard: a header line of the captions, then one line per
// row, each line ended by a newline. Nothing is quoted: a tab or a line break inside a value
// becomes a space so that every value stays in its own cell of a spreadsheet.
QString tsvText(const QStringList& captions, const QList<QStringList>& rows);

} // namespace results
