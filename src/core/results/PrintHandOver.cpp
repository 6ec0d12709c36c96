/*
 * Builds a window's print table in a single CREATE TABLE AS over the table shown, or over its
 * marked rows only. The select is left-joined to `chstisk` for the composition text. Any older
 * table of the same name is dropped first, and the new one is indexed by the grade order.
 */
#include "results/PrintHandOver.h"

#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"

namespace results
{

PrintHandOver makePrintTable(db::Connection& connection, const data::MarkScope& scope,
                             const QString& jazykData, bool markedOnly)
{
    const QString table =
        data::workingName(QStringLiteral("tisk"), scope.workstation, scope.window);
    const QString& t = scope.table;
    const QString columns =
        QStringLiteral("%1.zeme,%1.norma,%1.znacka,chstisk.%2poznamka AS %2poznamka,%1.key_int")
            .arg(t, jazykData);
    // The join is appended to either select. Being a LEFT JOIN, it keeps the rows that have no
    // `chstisk` entry, and their composition text is empty.
    QString select = markedOnly
                         ? data::BuildMarkedTable(columns, scope, true)
                         : QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + t;
    select += QStringLiteral(" LEFT JOIN chstisk ON %1.cislo_int=chstisk.cislo_int").arg(t);
    const db::Dialect& dialect = connection.dialect();
    // Dropping first lets `createTableAs` run when an earlier print table of this window still
    // exists.
    connection.execute(dialect.dropObjectCascade(false, table));
    connection.execute(dialect.createTableAs(table, select));
    connection.execute(QStringLiteral("CREATE INDEX ix_%1 ON %1 (%2)").arg(table, gradeOrder()));
    return {table, gradeOrder()};
}

} // namespace results
