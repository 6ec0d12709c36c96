#include "report/TextLines.h"

#include <QRegularExpression>

namespace report
{

QStringList storedLines(const QString& text)
{
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineEnd);
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QStringList wrappedLine(const QString& line, int width)
{
    QStringList pieces;
    QString rest = line;
    while (rest.size() > width) {
        const qsizetype blank = rest.lastIndexOf(QLatin1Char(' '), width - 2);
        const qsizetype cut = blank >= 0 ? blank + 1 : width;
        pieces << rest.left(cut);
        rest = rest.mid(cut);
        if (rest.trimmed().size() <= width) {
            rest = rest.trimmed();
            break;
        }
    }
    if (!rest.isEmpty() || pieces.isEmpty())
        pieces << rest;
    return pieces;
}

QString centred(const QString& text, int width, OddBlank odd)
{
    const qsizetype blanks = std::max<qsizetype>(0, width - text.size());
    const qsizetype before = odd == OddBlank::After ? blanks / 2 : (blanks + 1) / 2;
    return QString(before, QLatin1Char(' ')) + text + QString(blanks - before, QLatin1Char(' '));
}

} // namespace report
