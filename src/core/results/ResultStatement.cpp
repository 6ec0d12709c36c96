/*
 * Reads and rewrites result statements by finding the last " ORDER BY " and the name after the
 * first FROM. There is no SQL parsing, so the helpers give meaningful results only for the fixed
 * statement form.
 */
#include "results/ResultStatement.h"

#include <QRegularExpression>

namespace results
{
namespace
{

const QString OrderBy = QStringLiteral(" ORDER BY ");

int orderPosition(const QString& statement)
{
    // The search ignores case and looks backwards, so the last occurrence wins; -1 when there is
    // none.
    return statement.lastIndexOf(OrderBy, -1, Qt::CaseInsensitive);
}

} // namespace

QString statementOfTable(const QString& table)
{
    return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY zeme,key_int");
}

QString tableOfStatement(const QString& statement)
{
    // Names may hold letters, digits, underscores and dots. Only the first FROM is read, and there
    // is an empty result when none matches.
    static const QRegularExpression from(QStringLiteral("\\bFROM\\s+([A-Za-z0-9_.]+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = from.match(statement);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString orderClause(const QString& statement)
{
    const int at = orderPosition(statement);
    return at < 0 ? QString() : statement.mid(at);
}

QString withSortTail(const QString& statement, const QString& sortTail)
{
    const int at = orderPosition(statement);
    const QString head = at < 0 ? statement : statement.left(at);
    // "SELECT * FROM t ORDER BY zeme,key_int" with tail "znacka DESC,key_int" becomes "SELECT *
    // FROM t ORDER BY zeme,znacka DESC,key_int". A statement without an ORDER BY has one appended.
    return head + OrderBy + QStringLiteral("zeme,") + sortTail;
}

std::optional<ColumnOrder> columnOrderOf(const QString& statement)
{
    // The pattern is case-sensitive and anchored at the end of the trimmed clause. The plain
    // "ORDER BY zeme,key_int", which has no direction, fails to match and gives nullopt.
    static const QRegularExpression sorted(
        QStringLiteral("ORDER BY zeme,(?:([A-Za-z_][A-Za-z0-9_]*) (ASC|DESC),key_int|key_int "
                       "(ASC|DESC))$"));
    const QRegularExpressionMatch match = sorted.match(orderClause(statement).trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    // An empty first group means the key-only alternative matched, and its direction is in group
    // 3: "zeme,key_int DESC" gives `key_int` descending.
    if (match.captured(1).isEmpty())
        return ColumnOrder{QStringLiteral("key_int"), match.captured(3) == QLatin1String("DESC")};
    return ColumnOrder{match.captured(1), match.captured(2) == QLatin1String("DESC")};
}

} // namespace results
