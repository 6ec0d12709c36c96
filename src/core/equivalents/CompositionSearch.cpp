#include "equivalents/CompositionSearch.h"

#include "data/GradeQueries.h"
#include "db/Connection.h"
#include "db/Dialect.h"

namespace equivalents
{

QString compositionSearchQuery(const QString& condition, const QStringList& countryCodes)
{
    QString select = QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,wer,mat,cislo_int,"
                                    "key_int FROM vsewithchs WHERE ") +
                     condition;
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
