/*
 * Turns a hash of column widths into settings text and back. Parsing keeps only well-formed
 * pieces, so bad entries are dropped instead of failing the whole text.
 */
#include "app/ColumnWidths.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace app
{

namespace
{

constexpr int WidestColumn = 10000;

} // namespace

QString formatColumnWidths(const ColumnWidths& widths)
{
    QStringList names = widths.keys();
    // QHash gives no fixed order, so the names are sorted. For example, {znacka:140, norma:320}
    // becomes "norma=320,znacka=140".
    std::sort(names.begin(), names.end());
    QStringList pieces;
    for (const QString& name : names)
        pieces << QStringLiteral("%1=%2").arg(name).arg(widths.value(name));
    return pieces.join(QLatin1Char(','));
}

ColumnWidths parseColumnWidths(const QString& stored)
{
    static const QRegularExpression piece(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=\\s*(\\d{1,5})\\s*$"));
    ColumnWidths widths;
    for (const QString& each : stored.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = piece.match(each);
        if (!match.hasMatch())
            continue;
        const int width = match.captured(2).toInt();
        // The pattern allows at most five digits, so this check drops 0 and 10001–99999. A
        // repeated name keeps its last width.
        if (width >= 1 && width <= WidestColumn)
            widths.insert(match.captured(1), width);
    }
    return widths;
}

} // namespace app
