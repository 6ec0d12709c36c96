/*
 * Builds the country and standard-kind texts of the search windows. The country codes are read
 * from `pocet`. Both country texts are led by text 232 and write an empty choice as text 145. The
 * kinds come from the distinct `druh` values of the chosen countries.
 */
#include "results/SearchCountries.h"

#include "app/TextTable.h"
#include "data/GradeQueries.h"
#include "db/Connection.h"

#include <algorithm>

namespace results
{

QStringList countriesOfDatabase(db::Connection& connection)
{
    QStringList codes;
    for (const auto& row : connection.rows(QStringLiteral("SELECT zeme FROM pocet")))
        codes << row[0].toString().trimmed().toUpper();
    // Sorted in memory, since the statement asks for no order.
    std::sort(codes.begin(), codes.end());
    return codes;
}

QString countryText(const QStringList& chosen)
{
    const QString head = app::txt(232) + QStringLiteral(" : ");
    // An empty choice stands for every country; the trailing " OR" is kept as in the listed form.
    if (chosen.isEmpty())
        return head + app::txt(145) + QStringLiteral(" OR");
    QString text = head;
    for (const QString& code : chosen)
        text += QLatin1Char('\'') + code.toUpper() + QStringLiteral("' OR ");
    return text;
}

QString countryCaption(const QStringList& chosen)
{
    QStringList codes;
    for (const QString& code : chosen)
        codes << code.toUpper();
    return app::txt(232) + QStringLiteral(" : ") +
           (codes.isEmpty() ? app::txt(145) : codes.join(QStringLiteral(", ")));
}

QStringList standardKinds(db::Connection& connection, const QStringList& countryCodes)
{
    QString statement = QStringLiteral("SELECT DISTINCT druh FROM zeme WHERE druh IS NOT NULL");
    if (!countryCodes.isEmpty())
        statement +=
            QStringLiteral(" AND (") + data::countryCondition(countryCodes) + QLatin1Char(')');
    statement += QStringLiteral(" ORDER BY druh");
    // The empty first entry lets the pick list offer no kind. Values that trim to empty or repeat
    // after trimming are skipped, and the rest keep the statement's order.
    QStringList kinds{QString()};
    for (const auto& row : connection.rows(statement)) {
        const QString kind = row[0].toString().trimmed();
        if (!kind.isEmpty() && !kinds.contains(kind))
            kinds << kind;
    }
    return kinds;
}

} // namespace results
