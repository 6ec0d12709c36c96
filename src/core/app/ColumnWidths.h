#pragma once

#include <QHash>
#include <QString>

// The widths a user gave the columns of a kind of window, kept between runs in the settings as
// "znacka=140,norma=320" (column name = logical pixels).
namespace app
{

using ColumnWidths = QHash<QString, int>;

// Names in a fixed order, so the same widths always make the same text.
QString formatColumnWidths(const ColumnWidths& widths);
// Pieces that are no plain column name with a width from 1 to 10,000 are skipped.
ColumnWidths parseColumnWidths(const QString& stored);

} // namespace app
