/*
 * Splits a SELECT at its last top-level ORDER BY into a source statement and a list of
 * column/direction terms, then builds SQL text around that source. The statements it builds read
 * the first rows, the rows after a key, the last rows reversed, rows by offset, the key columns
 * alone, a count, and every n-th key with repeat and NULL checks. of() is the only way to get a
 * filled object. after() and afterParameters() must make the same direction test so that
 * placeholders and values line up. compare() orders key rows on the client, and
 * comparesLikeTheServer() tells when that order can be trusted to match the server's.
 */
#include "db/OrderKey.h"

#include <QRegularExpression>

namespace db
{
namespace
{

bool isWordCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Where the last ORDER BY outside brackets and quoted text begins; -1 when there is none.
qsizetype lastOrderBy(const QString& sql)
{
    // \G anchors the match at the offset given to match(), so it only succeeds when ORDER BY
    // starts exactly at i, and \b rejects "ORDER BYx".
    static const QRegularExpression orderBy(QStringLiteral("\\GORDER\\s+BY\\b"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Each qualifying occurrence overwrites found, so the last top-level one wins.
    qsizetype found = -1;
    int depth = 0;
    QChar quote;
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const QChar c = sql[i];
        // Inside quotes everything, brackets included, is skipped until the same quote character.
        // A doubled quote such as 'it''s' closes and reopens the quote, so the state is unchanged.
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('(')) {
            ++depth;
        } else if (c == QLatin1Char(')')) {
            --depth;
        } else if (depth == 0 && (c == QLatin1Char('O') || c == QLatin1Char('o')) &&
                   (i == 0 || !isWordCharacter(sql[i - 1])) && orderBy.match(sql, i).hasMatch()) {
            found = i;
        }
    }
    return found;
}

bool isNumber(const QVariant& v)
{
    // Bool, float and all other types fall through to false and are then compared as text.
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

int compareValues(const QVariant& a, const QVariant& b)
{
    // NULL sorts before every other value: NULL against 5 gives 0 - 1 = -1, and two NULLs give 0.
    if (a.isNull() || b.isNull())
        return (a.isNull() ? 0 : 1) - (b.isNull() ? 0 : 1);
    if (isNumber(a) && isNumber(b)) {
        // Two integers are compared as 64-bit integers rather than through double, which would
        // round large values.
        if (a.typeId() != QMetaType::Double && b.typeId() != QMetaType::Double) {
            const qlonglong x = a.toLongLong(), y = b.toLongLong();
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (x > y ? 1 : 0);
    }
    // Text is compared byte by byte in UTF-8, which is code-point order, so "Z" (90) comes before
    // "a" (97). A number compared with text uses its string, so 10 against "9" compares "10" with
    // "9" and gives -1.
    const int c = a.toString().toUtf8().compare(b.toString().toUtf8());
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Capital letters and digits order alike by their codes and without regard to case.
bool isPlain(const QVariant& v)
{
    if (isNumber(v))
        return true;
    if (v.typeId() != QMetaType::QString)
        return false;
    for (const QChar c : v.toString())
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9'))))
            return false;
    return true;
}

} // namespace

std::optional<OrderKey> OrderKey::of(const QString& statement)
{
    // All trailing semicolons and whitespace are stripped, so "SELECT ...; ;" loses both.
    QString sql = statement.trimmed();
    while (sql.endsWith(QLatin1Char(';')))
        sql = sql.chopped(1).trimmed();
    // The statement must start with SELECT followed by whitespace; a statement starting with WITH,
    // for example, gives nullopt.
    static const QRegularExpression select(QStringLiteral("^SELECT\\s"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (!select.match(sql).hasMatch())
        return std::nullopt;
    const qsizetype at = lastOrderBy(sql);
    if (at < 0)
        return std::nullopt;
    // Each term must be a bare identifier with an optional ASC or DESC. Qualified names,
    // expressions, NULLS LAST, or a LIMIT after the ORDER BY (as in "a LIMIT 5") fail the match.
    static const QRegularExpression term(
        QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)(?:\\s+(ASC|DESC))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression keyword(QStringLiteral("^ORDER\\s+BY\\s"),
                                            QRegularExpression::CaseInsensitiveOption);
    // The text from the ORDER BY onwards has the keyword removed, leaving only the comma-separated
    // terms.
    const QString list = sql.mid(at).remove(keyword);
    OrderKey key;
    for (const QString& part : list.split(QLatin1Char(','))) {
        const QRegularExpressionMatch match = term.match(part);
        if (!match.hasMatch())
            return std::nullopt;
        key.m_terms.push_back(
            {match.captured(1),
             match.captured(2).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0});
        key.m_columns << match.captured(1);
    }
    // m_statement keeps its ORDER BY; m_source is the text before it, which the other builders
    // wrap as a subquery.
    key.m_statement = sql;
    key.m_source = sql.left(at).trimmed();
    return key;
}

QString OrderKey::orderBy(bool reversed) const
{
    QStringList terms;
    for (const Term& t : m_terms)
        terms << t.column + (t.descending != reversed ? QStringLiteral(" DESC") : QString());
    return terms.join(QStringLiteral(", "));
}

QString OrderKey::page(const QString& where, bool reversed, const QString& tail) const
{
    // The multi-argument arg() substitutes all values in one pass, so a '%' inside the source text
    // is not expanded again. An empty where adds no WHERE clause.
    return QStringLiteral("SELECT * FROM (%1) AS brex_page%2 ORDER BY %3%4")
        .arg(m_source, where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where,
             orderBy(reversed), tail);
}

QString OrderKey::first(int count) const
{
    // The full statement is kept with its own ORDER BY; only the LIMIT is added.
    return m_statement + QStringLiteral(" LIMIT %1").arg(count);
}

QString OrderKey::after(int count) const
{
    const auto op = [](const Term& t, bool orEqual) {
        return QString(t.descending ? QLatin1Char('<') : QLatin1Char('>')) +
               (orEqual ? QStringLiteral("=") : QString());
    };
    // True only when every term has the same direction as the first one.
    bool oneDirection = true;
    for (const Term& t : m_terms)
        oneDirection = oneDirection && t.descending == m_terms.front().descending;
    QString where;
    if (oneDirection) {
        // A row value: both servers seek it in an index of these columns.
        QStringList marks;
        // For "a, b" ascending this gives "(a, b) > (?, ?)"; with both columns descending it gives
        // "<".
        for (size_t i = 0; i < m_terms.size(); ++i)
            marks << QStringLiteral("?");
        where = QStringLiteral("(%1) %2 (%3)")
                    .arg(m_columns.join(QStringLiteral(", ")), op(m_terms.front(), false),
                         marks.join(QStringLiteral(", ")));
    } else {
        // Lexicographic with mixed directions; the first column's bound starts the index range.
        QStringList alternatives;
        // For "a DESC, b" this gives "a <= ? AND ((a < ?) OR (a = ? AND b > ?))".
        for (size_t i = 0; i < m_terms.size(); ++i) {
            QStringList parts;
            for (size_t j = 0; j < i; ++j)
                parts << m_terms[j].column + QStringLiteral(" = ?");
            parts << m_terms[i].column + QLatin1Char(' ') + op(m_terms[i], false) +
                         QStringLiteral(" ?");
            alternatives << QLatin1Char('(') + parts.join(QStringLiteral(" AND ")) +
                                QLatin1Char(')');
        }
        where = QStringLiteral("%1 %2 ? AND (%3)")
                    .arg(m_terms.front().column, op(m_terms.front(), true),
                         alternatives.join(QStringLiteral(" OR ")));
    }
    // The rows come in the statement's own order, limited to count.
    return page(where, false, QStringLiteral(" LIMIT %1").arg(count));
}

QVariantList OrderKey::afterParameters(const Row& key) const
{
    bool oneDirection = true;
    for (const Term& t : m_terms)
        oneDirection = oneDirection && t.descending == m_terms.front().descending;
    QVariantList params;
    if (oneDirection) {
        for (const QVariant& v : key)
            params << v;
        return params;
    }
    // The values must follow after()'s placeholders. For "a DESC, b" with key (x, y) they are x,
    // then x, then x, y. The key must hold at least one value per term.
    params << key.front();
    for (size_t i = 0; i < m_terms.size(); ++i)
        for (size_t j = 0; j <= i; ++j)
            params << key[j];
    return params;
}

QString OrderKey::last(int count) const
{
    // The order is reversed, so the rows come last first, and the caller must reverse them.
    return page(QString(), true, QStringLiteral(" LIMIT %1").arg(count));
}

QString OrderKey::at(int first, int count) const
{
    // at(200, 100) appends " LIMIT 100 OFFSET 200", which makes the server skip the earlier rows.
    return m_statement + QStringLiteral(" LIMIT %1 OFFSET %2").arg(count).arg(first);
}

QString OrderKey::keys(int limit) const
{
    // A negative limit adds no LIMIT, so every key is returned.
    return QStringLiteral("SELECT %1 FROM (%2) AS brex_page ORDER BY %3%4")
        .arg(m_columns.join(QStringLiteral(", ")), m_source, orderBy(false),
             limit >= 0 ? QStringLiteral(" LIMIT %1").arg(limit) : QString());
}

QString OrderKey::count() const
{
    // The count runs over the source without its ORDER BY.
    return QStringLiteral("SELECT COUNT(*) FROM (%1) AS brex_page").arg(m_source);
}

QString OrderKey::everyNthKey(int n, int total) const
{
    // For columns a and b this builds "a IS NULL OR b IS NULL".
    QStringList anyNull;
    for (const QString& c : m_columns)
        anyNull << c + QStringLiteral(" IS NULL");
    const QString columns = m_columns.join(QStringLiteral(", "));
    // row_number numbers the rows from 1, and dense_rank rises only when the key changes. bool_or,
    // with the window's default frame, covers every row up to the current one and its peers, so at
    // the last row it covers them all. "% %5" keeps the SQL modulo, because "% " is no
    // placeholder. With n = 100 and total = 250 the kept rows are 100, 200 and 250.
    return QStringLiteral(
               "SELECT %1, brex_n, brex_rank, brex_null FROM (SELECT %1, row_number() OVER "
               "brex_w AS brex_n, dense_rank() OVER brex_w AS brex_rank, bool_or(%2) OVER brex_w "
               "AS brex_null FROM (%3) AS brex_page WINDOW brex_w AS (ORDER BY %4)) AS brex_keys "
               "WHERE brex_n % %5 = 0 OR brex_n = %6 ORDER BY brex_n")
        .arg(columns, anyNull.join(QStringLiteral(" OR ")), m_source, orderBy(false),
             QString::number(n), QString::number(total));
}

int OrderKey::compare(const Row& a, const Row& b) const
{
    // Only as many positions as there are terms, and as both rows hold, are compared; any extra
    // values are ignored.
    for (size_t i = 0; i < m_terms.size() && i < a.size() && i < b.size(); ++i) {
        const int c = compareValues(a[i], b[i]);
        if (c != 0)
            return m_terms[i].descending ? -c : c;
    }
    return 0;
}

bool OrderKey::comparesLikeTheServer(const Row& key) const
{
    // A single value that is not a number or made only of A–Z and 0–9 makes the whole key not
    // plain.
    for (const QVariant& v : key)
        if (!isPlain(v))
            return false;
    return true;
}

} // namespace db
