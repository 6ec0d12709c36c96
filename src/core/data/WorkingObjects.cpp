/*
 * Builds, recognises and drops the names of the tables and views a result window makes. A name is
 * a base, the workstation, "x" and the window, optionally followed by a history suffix "_n" or the
 * marked suffix "_Ozn". matchesWorkingForm tests exactly that shape, so names built here from a
 * listed base with a numeric workstation are recognised by isWorkingObjectOf and
 * isWorkingObjectName.
 */
#include "data/WorkingObjects.h"

#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/Dialect.h"

#include <QRegularExpression>

namespace data
{
namespace
{

// Every base name a window builds objects from.
const char* const WorkingBases =
    "pracovni|chshled|pracnalez|kontrola|prz|vse|zekv|ekviv|tisk_|tisk|practm";

} // namespace

QString workingName(const QString& base, const QString& workstation, int window)
{
    // Base "pracovni", workstation "3" and window 1 give pracovni3x1. The workstation text is used
    // as it is, without any check that it is a number.
    return base + workstation + QLatin1Char('x') + QString::number(window);
}

QString historyViewName(const QString& tableName, int step)
{
    return tableName + QLatin1Char('_') + QString::number(step);
}

QString markedTableName(const QString& tableName)
{
    return tableName + QStringLiteral("_Ozn");
}

void dropWindowTable(db::Connection& connection, const QString& tableName)
{
    const db::Dialect& dialect = connection.dialect();
    // The marked copy is dropped before the table. The first argument is false, the same value
    // DropWorkingObjects passes for tables. Each drop has its own try, so a failure on the copy
    // does not stop the table. Only DbError is caught.
    for (const QString& table : {markedTableName(tableName), tableName}) {
        try {
            connection.execute(dialect.dropObjectCascade(false, table));
        } catch (const db::DbError&) {
            // Left for the clean-up at the next login.
        }
    }
}

QString printViewName(const QString& workstation, int window)
{
    return workingName(QStringLiteral("tisk_"), workstation, window);
}

QString tableNameOf(const QString& objectName)
{
    // The print view starts with its own "_"; its table part is the whole name.
    if (objectName.startsWith(QLatin1String("tisk_"), Qt::CaseInsensitive))
        return objectName;
    // For example, pracovni3x1_2 and pracovni3x1_Ozn both give pracovni3x1. tisk_3x1 is returned
    // whole above, because cutting it would leave just "tisk".
    const int cut = objectName.indexOf(QLatin1Char('_'));
    return cut < 0 ? objectName : objectName.left(cut);
}

namespace
{

bool matchesWorkingForm(const QString& name, const QString& workstationPattern)
{
    // With workstation "3", pracovni3x12_ozn matches. pracovni13x1 does not match, because "3"
    // must follow the base directly, and pracovni3x does not match, because the window needs at
    // least one digit.
    const QRegularExpression pattern(QStringLiteral("^(%1)%2x[0-9]+(_[0-9]+|_ozn)?$")
                                         .arg(QLatin1String(WorkingBases), workstationPattern),
                                     QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

} // namespace

bool isWorkingObjectOf(const QString& name, const QString& workstation)
{
    // Only a workstation text that converts to int is put into the pattern, so the text cannot act
    // as regular-expression syntax.
    bool numeric = false;
    workstation.toInt(&numeric);
    return numeric && matchesWorkingForm(name, workstation);
}

bool isWorkingObjectName(const QString& name)
{
    // Any run of digits stands in for the workstation, so the objects of every workstation match.
    return matchesWorkingForm(name, QStringLiteral("[0-9]+"));
}

int DropWorkingObjects(db::Connection& connection, const QString& workstation)
{
    const db::Catalog catalog(connection);
    const auto& dialect = connection.dialect();
    int dropped = 0;
    // The table list is read only after the matching views are gone. A failing drop throws DbError
    // out of the loop, and the count so far is lost.
    for (const db::ObjectKind kind : {db::ObjectKind::View, db::ObjectKind::Table}) {
        for (const QString& name : catalog.listObjects(kind)) {
            if (!isWorkingObjectOf(name, workstation))
                continue;
            connection.execute(dialect.dropObjectCascade(kind == db::ObjectKind::View, name));
            ++dropped;
        }
    }
    return dropped;
}

} // namespace data
