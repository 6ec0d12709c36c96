#include "data/SearchForms.h"

#include <QStringList>

#include <cmath>
#include <stdexcept>

namespace data
{

namespace
{

// Removes every part from "(" to the next ")" inclusive; an unclosed "(" drops the rest.
QString withoutBracketedParts(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype position = 0;
    for (;;) {
        const qsizetype open = text.indexOf(QLatin1Char('('), position);
        if (open < 0) {
            result += QStringView(text).mid(position);
            return result;
        }
        result += QStringView(text).mid(position, open - position);
        const qsizetype close = text.indexOf(QLatin1Char(')'), open + 1);
        if (close < 0)
            return result;
        position = close + 1;
    }
}

// Spanish F and C designations are written with dots that the stored form leaves out.
bool hasSpanishDottedSeries(const QString& designation)
{
    return designation.startsWith(QLatin1Char('F'), Qt::CaseInsensitive) ||
           designation.startsWith(QLatin1Char('C'), Qt::CaseInsensitive);
}

// Drops the outer brackets that wrap a whole stored condition.
QString withoutOuterBrackets(QString condition)
{
    condition = condition.trimmed();
    if (condition.startsWith(QLatin1String("(("))) {
        condition.remove(0, 2);
        if (condition.endsWith(QLatin1String("))")))
            condition.chop(2);
    }
    if (condition.startsWith(QLatin1Char('(')))
        condition.remove(0, 1);
    if (condition.endsWith(QLatin1Char(')')))
        condition.chop(1);
    return condition;
}

// ") AND (" and every other text from a ")" to the next "(" becomes the separator ";".
QString withPartSeparators(const QString& condition)
{
    QString result;
    qsizetype position = 0;
    for (;;) {
        const qsizetype close = condition.indexOf(QLatin1Char(')'), position);
        const qsizetype open = close < 0 ? -1 : condition.indexOf(QLatin1Char('('), close + 1);
        if (open < 0) {
            result += QStringView(condition).mid(position);
            return result;
        }
        result += QStringView(condition).mid(position, close - position);
        result += QLatin1Char(';');
        position = open + 1;
    }
}

// A value of a stored pattern as the user typed it: the wildcard "%" as "*", a character the
// LIKE escape protects as itself, a doubled apostrophe as one, in single quotes.
QString quoted(QStringView pattern)
{
    QString typed;
    typed.reserve(pattern.size() + 2);
    typed += QLatin1Char('\'');
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const bool hasNext = i + 1 < pattern.size();
        if (c == QLatin1Char('\\') && hasNext)
            typed += pattern[++i];
        else if (c == QLatin1Char('\'') && hasNext && pattern[i + 1] == QLatin1Char('\''))
            typed += pattern[++i];
        else if (c == QLatin1Char('%'))
            typed += QLatin1Char('*');
        else
            typed += c;
    }
    typed += QLatin1Char('\'');
    return typed;
}

// The standard's kind sits between the characters 7 and 8 of norma_hl, its number between the
// 8 and "|". A kind without its closing 8 runs to the end of the part.
void readStandardPart(const QString& part, QueryInfo& info)
{
    const QChar kindStart(7);
    const QChar kindEnd(8);
    const qsizetype kindPosition = part.indexOf(kindStart);
    if (kindPosition >= 0) {
        const qsizetype end = part.indexOf(kindEnd, kindPosition + 1);
        const qsizetype length = end < 0 ? -1 : end - kindPosition - 1;
        info.kind = quoted(QStringView(part).mid(kindPosition + 1, length));
    }
    if (part.contains(QLatin1Char('|'))) {
        const qsizetype numberPosition = part.indexOf(kindEnd);
        const qsizetype end =
            numberPosition < 0 ? -1 : part.indexOf(QLatin1Char('|'), numberPosition + 1);
        if (end >= 0)
            info.number =
                quoted(QStringView(part).mid(numberPosition + 1, end - numberPosition - 1));
    }
}

void readDesignationPart(const QString& part, QueryInfo& info)
{
    const qsizetype quote = part.indexOf(QLatin1Char('\''));
    if (quote < 0)
        return;
    QStringView pattern = QStringView(part).mid(quote + 1).trimmed();
    if (pattern.endsWith(QLatin1Char('\'')))
        pattern.chop(1);
    info.designation = quoted(pattern);
}

bool isGiven(const QVariant& limit)
{
    return !limit.isNull() && limit.toDouble() != 0.0;
}

// Rounds half away from zero on the value as it was written (15 significant digits), so that
// 1.005 with two decimals shows 1,01 as it reads in the data, not 1,00 of its binary form.
QString formatLimit(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    const double scaled = QString::number(value * scale, 'g', 15).toDouble();
    double rounded = std::round(scaled) / scale;
    if (rounded == 0.0)
        rounded = 0.0; // no "-0,00"
    return QString::number(rounded, 'f', decimals);
}

} // namespace

SpanishDots spanishDotsAmong(const QStringList& chosenCountries)
{
    const bool spain = chosenCountries.isEmpty() ||
                       chosenCountries.contains(QLatin1String("ESP"), Qt::CaseInsensitive);
    return spain ? SpanishDots::Dropped : SpanishDots::Kept;
}

QString NormalizeDesignation(const QVariant& designation, SpanishDots dots)
{
    if (designation.isNull())
        return QString();
    QString text = designation.toString();
    if (dots == SpanishDots::Dropped && hasSpanishDottedSeries(text))
        text.remove(QLatin1Char('.'));
    text.remove(QLatin1Char(' '));
    text.remove(QLatin1Char('-'));
    return withoutBracketedParts(text);
}

QueryInfo SplitStandardCondition(const QString& condition)
{
    QueryInfo info;
    const QString separated =
        withPartSeparators(withoutOuterBrackets(condition)) + QLatin1Char(';');
    const QStringList parts = separated.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        if (part.startsWith(QLatin1String("NORMA_HL LIKE"), Qt::CaseInsensitive))
            readStandardPart(part, info);
        else if (part.startsWith(QLatin1String("ZNAC LIKE"), Qt::CaseInsensitive))
            readDesignationPart(part, info);
    }
    return info;
}

QString FormatComposition(const QVariant& sign, const QVariant& minimum, const QVariant& maximum,
                          int decimals, QChar decimalMark)
{
    if (decimals < 0 || decimals > 6)
        throw std::out_of_range("composition decimals must be 0 to 6");

    QString text;
    const QString signText = sign.isNull() ? QString() : sign.toString();
    if (!signText.isEmpty())
        text = signText + QLatin1Char(' ');
    if (isGiven(minimum))
        text += formatLimit(minimum.toDouble(), decimals) + QLatin1String(" - ");
    if (isGiven(maximum))
        text += formatLimit(maximum.toDouble(), decimals);
    if (text.size() > 2 && text.endsWith(QLatin1String(" - "))) {
        text.chop(2);
        text = text.trimmed();
    }
    if (!text.trimmed().isEmpty())
        text += QLatin1Char('%');
    text.replace(QLatin1Char('.'), decimalMark);
    return text;
}

} // namespace data
