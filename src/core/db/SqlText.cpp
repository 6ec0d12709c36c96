/*
 * Turns user, file or network values into SQL text. quoteLiteral makes a quoted string literal.
 * escapeLike marks LIKE metacharacters, and likePattern combines the two. decimalText normalises a
 * typed decimal number.
 */
#include "db/SqlText.h"

namespace sql
{

QString quoteLiteral(const QString& value)
{
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('\'');
    // Every apostrophe is doubled, so O'Neil becomes 'O''Neil'; NUL characters are skipped
    // entirely.
    for (const QChar c : value) {
        if (c == QChar(0))
            continue;
        if (c == QLatin1Char('\''))
            out += QLatin1Char('\'');
        out += c;
    }
    out += QLatin1Char('\'');
    return out;
}

QString escapeLike(const QString& value, bool starIsWildcard)
{
    QString out;
    out.reserve(value.size() + 4);
    for (const QChar c : value) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        // "50%_*" becomes 50\%\_% : the typed % and _ are matched literally, and the star is the
        // only wildcard.
        if (starIsWildcard && c == QLatin1Char('*'))
            out += QLatin1Char('%');
        else
            out += c;
    }
    return out;
}

QString likePattern(const QString& value, bool starIsWildcard)
{
    return quoteLiteral(escapeLike(value, starIsWildcard));
}

QString decimalText(const QString& typed)
{
    QString t = typed.trimmed();
    // Only the separator is swapped, so "1,000.5" becomes "1.000.5", which fails to parse and
    // yields an empty string.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok)
        return {};
    // Fifteen significant digits keep typed decimals such as 0.1 from printing as
    // 0.1000000000000000055.
    return QString::number(v, 'g', 15);
}

} // namespace sql
