#include "results/SearchFields.h"

#include "search/GradeQueries.h"

namespace results
{

QString conditionOfFields(const SearchFields& fields, const QString& countryListText)
{
    QStringList parts;
    const QString standard = search::standardCondition(fields.kind, fields.number, countryListText);
    if (!standard.isEmpty())
        parts << standard;
    if (!fields.designation.trimmed().isEmpty())
        parts << search::designationCondition(fields.designation, countryListText);
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" AND "));
}

} // namespace results
