/*
 * Splits stored text into lines, wraps a line into pieces no wider than a given width, and pads or
 * centres text into fixed-width cells.
 */
#include "report/TextLines.h"

#include <algorithm>

namespace report
{

QStringList storedLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        // A CR LF pair counts as one line end: "a\r\nb\n" gives "a" and "b", and "a\n\nb" keeps
        // its empty middle line.
        lines << text.mid(start, i - start);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    // An empty text still gives one empty line.
    if (start < text.size() || lines.isEmpty())
        lines << text.mid(start);
    return lines;
}

namespace
{

// The last blank at or before `last` that may end a piece; -1 when there is none.
qsizetype breakingBlank(const QString& text, qsizetype last, BreakAt at)
{
    if (at == BreakAt::ItemEnd) {
        // Searches down from `last` for a blank right after "," or ";"; when there is none, any
        // blank at or before `last` is taken.
        for (qsizetype i = std::min(last, text.size() - 1); i > 0; --i) {
            if (text[i] == QLatin1Char(' ') &&
                (text[i - 1] == QLatin1Char(',') || text[i - 1] == QLatin1Char(';')))
                return i;
        }
    }
    return text.lastIndexOf(QLatin1Char(' '), last);
}

} // namespace

QStringList wrappedLine(const QString& line, int width, BreakAt at)
{
    QStringList pieces;
    QString rest = line;
    while (rest.size() > width) {
        // Searching from width - 2 keeps each piece, which ends with its blank, shorter than
        // width. At width 10, "aaaa bbbb cccc" is cut after the blank at index 4 into "aaaa " and
        // "bbbb cccc".
        const qsizetype blank = breakingBlank(rest, width - 2, at);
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
    QString line;
    appendCentred(line, text, width, odd);
    return line;
}

void appendCentred(QString& line, QStringView text, int width, OddBlank odd)
{
    const qsizetype blanks = std::max<qsizetype>(0, width - text.size());
    // At width 5, "ab" leaves three blanks: After puts one before and two after, Before puts two
    // before and one after.
    const qsizetype before = odd == OddBlank::After ? blanks / 2 : (blanks + 1) / 2;
    line.resize(line.size() + before, QLatin1Char(' '));
    line.append(text);
    line.resize(line.size() + blanks - before, QLatin1Char(' '));
}

void appendPadded(QString& line, QStringView text, int width)
{
    line.append(text);
    line.resize(line.size() + std::max<qsizetype>(0, width - text.size()), QLatin1Char(' '));
}

} // namespace report
