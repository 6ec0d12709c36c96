/*
 * Writes a caption line and one line per row, with cells joined by tabs. Each tab, CR or LF inside
 * a value becomes a space.
 */
#include "results/TsvText.h"

namespace results
{

namespace
{

QString cellText(QString value)
{
    // A line break of the notes is one break, one space.
    value.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : value) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return value;
}

QString line(const QStringList& values)
{
    QStringList cells;
    cells.reserve(values.size());
    for (const QString& value : values)
        cells << cellText(value);
    // Every line, the last included, ends with "\n".
    return cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
}

} // namespace

QString tsvText(const QStringList& captions, const QList<QStringList>& rows)
{
    QString text = line(captions);
    for (const QStringList& row : rows)
        text += line(row);
    return text;
}

} // namespace results
