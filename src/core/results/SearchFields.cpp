/*
 * Turns the find and filter fields into one condition: the standard clause and the designation
 * clause joined by " AND ".
 */
#include "results/SearchFields.h"

#include "data/GradeQueries.h"

namespace results
{

QString conditionOfFields(const SearchFields& fields, data::SpanishDots dots)
{
    QStringList parts;
    const QString standard = data::standardCondition(fields.kind, fields.number);
    if (!standard.isEmpty())
        parts << standard;
    if (!fields.designation.trimmed().isEmpty())
        parts << data::designationCondition(fields.designation, dots);
    // An empty clause would leave a dangling " AND ", so empties are dropped before the join.
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" AND "));
}

} // namespace results
