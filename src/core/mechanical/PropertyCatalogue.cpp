/*
 * Helpers that caption property columns from the text table and decide which values and notes
 * count as present.
 */
#include "mechanical/PropertyCatalogue.h"

#include "app/TextTable.h"

namespace mechanical
{

int textNumberOf(const QString& column)
{
    if (!column.startsWith(QLatin1Char('x'), Qt::CaseInsensitive))
        return 0;
    bool number = false;
    // "x1005" gives 1005, while "x", "xa" or "y12" give 0.
    const int text = column.mid(1).toInt(&number);
    return number ? text : 0;
}

QString captionOf(const QString& column)
{
    const int text = textNumberOf(column);
    return text > 0 ? app::txt(text) : column;
}

bool isNoteColumn(const QString& column)
{
    // Matched anywhere in the name, regardless of case, so "X1010_PZ" counts.
    return column.contains(QLatin1String("_pz"), Qt::CaseInsensitive);
}

bool isPresentValue(const QVariant& value)
{
    if (value.isNull())
        return false;
    const QString text = value.toString().trimmed();
    return !text.isEmpty() && text != QLatin1String("0");
}

bool isPresentNote(const QVariant& note)
{
    return !note.isNull() && !note.toString().trimmed().isEmpty() &&
           note.toString().trimmed() != QLatin1String("0");
}

} // namespace mechanical
