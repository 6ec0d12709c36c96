#include "data/SearchKeys.h"

#include "data/TrigramIndex.h"
#include "db/SqlText.h"

#include <QRegularExpression>
#include <algorithm>
#include <optional>
#include <vector>

namespace data
{
namespace
{

const QChar KindMark(7);
const QChar NumberMark(8);
const QChar StandardEnd(QLatin1Char('|'));

// One element of a LIKE pattern: a character searched as itself, or a wildcard.
struct PatternToken {
    bool wildcard;
    QChar ch;
    bool is(QChar c) const { return !wildcard && ch == c; }
};
using Tokens = std::vector<PatternToken>;

// The pattern with the backslash escape of sql::escapeLike undone.
Tokens tokensOf(const QString& pattern)
{
    Tokens out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == QLatin1Char('\\') && i + 1 < pattern.size())
            out.push_back({false, pattern[++i]});
        else
            out.push_back({c == QLatin1Char('%') || c == QLatin1Char('_'), c});
    }
    return out;
}

// The characters from `from` up to the first wildcard.
QString fixedBeginning(const Tokens& tokens, size_t from, size_t to)
{
    QString out;
    for (size_t i = from; i < to && !tokens[i].wildcard; ++i)
        out += tokens[i].ch;
    return out;
}

bool allFixed(const Tokens& tokens, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (tokens[i].wildcard)
            return false;
    return true;
}

size_t find(const Tokens& tokens, QChar c, size_t from)
{
    for (size_t i = from; i < tokens.size(); ++i)
        if (tokens[i].is(c))
            return i;
    return tokens.size();
}

// The smallest text greater than every text that begins with the key: its last character
// raised by one. Empty when there is none (the range is then open at the top).
QString pastEveryTextBeginningWith(const QString& key)
{
    QList<uint> points = key.toUcs4();
    while (!points.isEmpty() && points.last() >= 0x10FFFF)
        points.removeLast();
    if (points.isEmpty())
        return {};
    uint& last = points.last();
    ++last;
    if (last >= 0xD800 && last <= 0xDFFF)
        last = 0xE000; // no surrogate stands alone in a text
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(points.constData()), points.size());
}

QString rangeOf(const QString& column, const QString& beginning)
{
    if (beginning.isEmpty())
        return {};
    const QString key = searchKey(beginning);
    QString range = QStringLiteral("%1 >= %2").arg(column, sql::quoteLiteral(key));
    const QString past = pastEveryTextBeginningWith(key);
    if (!past.isEmpty())
        range += QStringLiteral(" AND %1 < %2").arg(column, sql::quoteLiteral(past));
    return range;
}

// A pattern of standardCondition: "%" [7 KIND] 8 [NUMBER "|"] "%". A fixed beginning of the
// kind (followed by the number's when the kind is whole) selects by norma_s; without one, the
// number's fixed beginning selects by cislo_s. The marks occur in the data only where a standard,
// its kind or its number begins, so the rows of the range include every row the pattern finds.
QString standardRange(const Tokens& tokens, db::Backend backend)
{
    if (tokens.size() < 3 || !tokens[0].wildcard)
        return {};
    size_t numberStart = 0;
    QString standard;
    if (tokens[1].is(KindMark)) {
        const size_t mark = find(tokens, NumberMark, 2);
        if (mark == tokens.size() || find(tokens, KindMark, 2) < mark ||
            find(tokens, StandardEnd, 2) < mark)
            return {};
        numberStart = mark + 1;
        standard = fixedBeginning(tokens, 2, mark);
        if (allFixed(tokens, 2, mark))
            standard += NumberMark + fixedBeginning(tokens, numberStart, tokens.size());
    } else if (tokens[1].is(NumberMark)) {
        numberStart = 2;
    } else {
        return {};
    }
    const auto within = [backend](const QString& condition) {
        // The server would take the keys of the range and the pattern for independent and,
        // expecting a handful of grades, scan them all with the pattern; an array of the keys
        // makes it look the grades up by key.
        return (backend == db::Backend::Postgres
                    ? QStringLiteral("vse.key_int = ANY(ARRAY(SELECT key_int FROM vse_normy "
                                     "WHERE %1))")
                    : QStringLiteral("vse.key_int IN (SELECT key_int FROM vse_normy WHERE %1)"))
            .arg(condition);
    };
    if (!standard.isEmpty())
        return within(rangeOf(QStringLiteral("norma_s"), standard));
    const QString number = fixedBeginning(tokens, numberStart, tokens.size());
    if (number.isEmpty())
        return {};
    return within(rangeOf(QStringLiteral("cislo_s"), number));
}

// The fixed runs of a pattern between its wildcards, as keys, where they are long enough for the
// three-letter pieces of the trigram index.
QStringList trigramRunsOf(const Tokens& tokens)
{
    QStringList runs;
    QString run;
    const auto endRun = [&] {
        const QString key = searchKey(run);
        if (key.toUcs4().size() >= 3)
            runs << key;
        run.clear();
    };
    for (const PatternToken& token : tokens) {
        if (token.wildcard)
            endRun();
        else
            run += token.ch;
    }
    endRun();
    return runs;
}

// A pattern without a fixed beginning is served by the index of three-letter pieces of the keys
// (TrigramIndex): the embedded store finds the grades whose key holds every run, the server
// reads its trigram index for a LIKE of the runs in their order.
QString trigramTermOf(const Tokens& tokens, db::Backend backend)
{
    const QStringList runs = trigramRunsOf(tokens);
    if (runs.isEmpty())
        return {};
    if (backend == db::Backend::Sqlite) {
        QStringList phrases;
        for (QString run : runs)
            phrases << QLatin1Char('"') + run.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
                           QLatin1Char('"');
        return QStringLiteral("vse.key_int IN (SELECT rowid FROM %1 WHERE %1 MATCH %2)")
            .arg(trigramTableName(), sql::quoteLiteral(phrases.join(QStringLiteral(" AND "))));
    }
    QStringList pieces;
    for (const QString& run : runs)
        pieces << sql::escapeLike(run, false);
    return QStringLiteral("vse.znac_s LIKE %1")
        .arg(
            sql::quoteLiteral(QLatin1Char('%') + pieces.join(QLatin1Char('%')) + QLatin1Char('%')));
}

// The column and the pattern of a condition of designationCondition or standardCondition.
std::optional<std::pair<QString, Tokens>> patternOf(const QString& condition)
{
    static const QRegularExpression shape(
        QStringLiteral("^\\((znac|norma_hl) LIKE '((?:[^']|'')*)'\\)$"),
        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(condition);
    if (!match.hasMatch())
        return std::nullopt;
    QString pattern = match.captured(2);
    pattern.replace(QStringLiteral("''"), QStringLiteral("'"));
    return std::make_pair(match.captured(1), tokensOf(pattern));
}

} // namespace

QString searchKey(const QString& text)
{
    return text.toCaseFolded().toUpper();
}

QList<StandardKey> standardKeys(const QString& normaHl)
{
    QList<StandardKey> keys;
    for (const QString& part : normaHl.split(StandardEnd, Qt::SkipEmptyParts)) {
        const qsizetype kind = part.indexOf(KindMark);
        if (kind < 0)
            continue;
        const QString standard = part.mid(kind + 1);
        const qsizetype number = standard.indexOf(NumberMark);
        keys.append({searchKey(standard + StandardEnd),
                     number < 0 ? QString() : searchKey(standard.mid(number + 1) + StandardEnd)});
    }
    return keys;
}

QString indexRangeOf(const QString& condition, db::Backend backend)
{
    const auto pattern = patternOf(condition);
    if (!pattern)
        return {};
    const Tokens& tokens = pattern->second;
    if (pattern->first == QLatin1String("norma_hl"))
        return standardRange(tokens, backend);
    const QString range =
        rangeOf(QStringLiteral("vse.znac_s"), fixedBeginning(tokens, 0, tokens.size()));
    return range.isEmpty() ? trigramTermOf(tokens, backend) : range;
}

QString caseInsensitiveRangeOf(const QString& condition, db::Backend backend)
{
    const auto pattern = patternOf(condition);
    if (!pattern || pattern->first != QLatin1String("znac"))
        return {};
    const QString beginning = fixedBeginning(pattern->second, 0, pattern->second.size()).toLower();
    if (beginning.isEmpty() || std::any_of(beginning.begin(), beginning.end(), [](QChar c) {
            return c.unicode() < 0x20 || c.unicode() > 0x7E;
        }))
        return {};
    const QChar next(beginning.back().unicode() + 1);
    if (next.isUpper())
        return {}; // it would fold below the beginning
    const QString past = beginning.chopped(1) + next;
    // Compared without case whatever the column says (a working table the embedded store
    // copies from the grades does not keep it); the grades' own column has the index.
    const QString column = backend == db::Backend::Sqlite ? QStringLiteral("znac COLLATE NOCASE")
                                                          : QStringLiteral("znac::citext");
    return QStringLiteral("%1 >= %2 AND %1 < %3")
        .arg(column, sql::quoteLiteral(beginning), sql::quoteLiteral(past));
}

} // namespace data
