#include "results/SearchFields.h"

#include "data/GradeQueries.h"

namespace results
{

QString conditionOfFields(const SearchFields& fields, const QString& countryListText)
{
    QStringList parts;
    const QString standard = data::standardCondition(fields.kind, fields.number, countryListText);
    if (!standard.isEmpty())
        parts << standard;
    if (!fields.designation.trimmed().isEmpty())
        parts << data::designationCondition(fields.designation, countryListText);
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" AND "));
}

} // namespace results
