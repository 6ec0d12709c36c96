#include "equivalents/CompositionSearch.h"

#include "data/GradeQueries.h"
#include "db/Connection.h"
#include "db/Dialect.h"

namespace equivalents
{

QString compositionSearchQuery(const QString& condition, const QStringList& countryCodes)
{
    // The grades of vsewithchs that meet the condition, found from the side of the
    // compositions: their limits are read once each, and the grades of the few that meet it
    // through the index of composition numbers, instead of every grade looking up its own.
    QString select = QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,wer,mat,cislo_int,"
                                    "key_int FROM vse WHERE cislo_int IN (SELECT cislo_int FROM "
                                    "ocvse_ch WHERE ") +
                     condition + QLatin1Char(')');
    if (!countryCodes.isEmpty())
        select +=
            QStringLiteral(" AND (") + data::countryCondition(countryCodes) + QLatin1Char(')');
    return select + QStringLiteral(" ORDER BY zeme,key_int");
}

int RunCompositionSearch(db::Connection& connection, const QString& table, const QString& condition,
                         const QStringList& countryCodes)
{
    const db::Dialect& dialect = connection.dialect();
    connection.execute(dialect.dropObjectCascade(false, table));
    connection.execute(
        dialect.createTableAs(table, compositionSearchQuery(condition, countryCodes)));
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table).toInt();
}

} // namespace equivalents
