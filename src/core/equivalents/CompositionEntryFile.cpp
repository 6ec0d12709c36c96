/*
 * Converts a CompositionEntry into two text forms and reads one of them back. The entry file
 * stores every row as "minimum;maximum;" followed by CR LF. The filter description lists only the
 * rows that have a limit. Both writers go through writeText, which writes UTF-8 into a QSaveFile
 * and replaces the target only when commit succeeds. readEntryFile matches lines to rows by
 * position, so the file and the entry must share the same element order.
 */
#include "equivalents/CompositionEntryFile.h"

#include "data/WorkingObjects.h"
#include "equivalents/CompositionEntry.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>

namespace equivalents
{
namespace
{

const QString LineEnd = QStringLiteral("\r\n");

// Strips CR, LF and ';' from the typed text and then trims it. An empty result is stored as "0" so
// every line keeps both fields, e.g. " 1,2;\n" is stored as "1,2".
QString storedLimit(const QString& typed)
{
    // A line break or a semicolon in a cell would move every later element to another line.
    QString cell;
    for (const QChar c : typed)
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n') && c != QLatin1Char(';'))
            cell += c;
    const QString trimmed = cell.trimmed();
    return trimmed.isEmpty() ? QStringLiteral("0") : trimmed;
}

// Only what a limit cell can hold comes back from a file.
QString readLimit(const QString& stored)
{
    // The pattern accepts digits with at most one comma, including "," alone. An explicit "0" and
    // anything else, such as "1.5" or "-2", come back as an empty cell.
    static const QRegularExpression limitCell(QStringLiteral("^[0-9]*,?[0-9]*$"));
    const QString text = stored.trimmed();
    if (text == QLatin1String("0") || !limitCell.match(text).hasMatch())
        return {};
    return text;
}

// A limit as typed, without the comma the grid adds after two digits when nothing follows it
// ("16," reads "16").
QString describedLimit(const QString& typed)
{
    QString text = typed.trimmed();
    // Only a single trailing comma is removed, so "," alone becomes empty and its row is then
    // skipped.
    if (text.endsWith(QLatin1Char(',')))
        text.chop(1);
    return text;
}

bool writeText(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.toUtf8());
    return file.commit();
}

} // namespace

QString entryFileName(int window)
{
    return QStringLiteral("zadani%1.txt").arg(window);
}

QString entryFileText(const CompositionEntry& entry)
{
    QString text;
    for (const ElementEntry& row : entry.rows())
        text += storedLimit(row.minimum) + QLatin1Char(';') + storedLimit(row.maximum) +
                QLatin1Char(';') + LineEnd;
    return text;
}

bool writeEntryFile(const QString& path, const CompositionEntry& entry)
{
    return writeText(path, entryFileText(entry));
}

bool readEntryFile(const QString& path, CompositionEntry& entry)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Splitting on '\n' leaves each line's '\r' after the last ';', where it forms a third field
    // that is never read.
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    // Rows beyond the last line get an empty field list and so two empty limits. Lines beyond the
    // last row are ignored.
    for (int row = 0; row < entry.rowCount(); ++row) {
        const QStringList fields =
            row < lines.size() ? lines[row].split(QLatin1Char(';')) : QStringList();
        entry.setLimit(row, LimitColumn::Minimum, readLimit(fields.value(0)));
        entry.setLimit(row, LimitColumn::Maximum, readLimit(fields.value(1)));
    }
    return true;
}

QString filterDescriptionText(const CompositionEntry& entry)
{
    QString text;
    for (const ElementEntry& row : entry.rows()) {
        const QString minimum = describedLimit(row.minimum);
        const QString maximum = describedLimit(row.maximum);
        // Example: min "0,2" and max "0,5" give "C : 0,2 - 0,5", and min "16," alone gives "Mn :
        // >=16". A row with neither limit adds no line end.
        if (!minimum.isEmpty() && !maximum.isEmpty())
            text += row.element + QStringLiteral(" : ") + minimum + QStringLiteral(" - ") + maximum;
        else if (!minimum.isEmpty())
            text += row.element + QStringLiteral(" : >=") + minimum;
        else if (!maximum.isEmpty())
            text += row.element + QStringLiteral(" : <=") + maximum;
        else
            continue;
        text += LineEnd;
    }
    return text;
}

bool writeFilterDescription(const QString& path, const CompositionEntry& entry)
{
    return writeText(path, filterDescriptionText(entry));
}

} // namespace equivalents
