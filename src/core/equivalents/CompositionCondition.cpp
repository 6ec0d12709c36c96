/*
 * Builds the SQL condition of a composition search by turning each element's typed limits into
 * number text and then into one term on that element's _min and _max columns. The terms are joined
 * by AND inside parentheses; an element with neither limit adds nothing.
 */
#include "equivalents/CompositionCondition.h"

#include "db/SqlText.h"
#include "equivalents/CompositionEntry.h"

#include <QStringList>

namespace equivalents
{
namespace
{

// The typed limit as an SQL number; empty when not given.
QString sqlNumber(const QString& typed)
{
    // Only the number at the start of the cell is used, so "0,5 %" passes "0,5" to
    // sql::decimalText.
    return sql::decimalText(leadingNumber(typed));
}

QString elementTerm(const QString& e, const QString& minimum, const QString& maximum)
{
    // For C with 0.1 and 0.3, a grade with limits 0.12 to 0.25 matches. One with no minimum
    // (stored as 0) is excluded by the <>0 tests.
    if (!minimum.isEmpty() && !maximum.isEmpty())
        return QStringLiteral("%1_min>=%2 AND %1_min<>0 AND %1_max<=%3 AND %1_max<>0")
            .arg(e, minimum, maximum);
    if (!minimum.isEmpty())
        return QStringLiteral("((%1_min>=%2 AND %1_min>0) OR (%1_max>=%2 AND %1_min=0 AND "
                              "%1_max<>0))")
            .arg(e, minimum);
    if (!maximum.isEmpty())
        return QStringLiteral("((%1_max<=%2 AND %1_max>0) OR (%1_min<=%2 AND %1_max=0 AND "
                              "%1_min<>0))")
            .arg(e, maximum);
    return {};
}

} // namespace

QString compositionCondition(const CompositionEntry& entry)
{
    QStringList terms;
    for (const ElementEntry& row : entry.rows()) {
        const QString term =
            elementTerm(row.element, sqlNumber(row.minimum), sqlNumber(row.maximum));
        if (!term.isEmpty())
            terms << term;
    }
    if (terms.isEmpty())
        return {};
    return QLatin1Char('(') + terms.join(QStringLiteral(" AND ")) + QLatin1Char(')');
}

} // namespace equivalents
