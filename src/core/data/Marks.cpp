/*
 * Keeps a window's record marks in the oznacen table and mirrors them into a MarksFile. Every
 * statement limits rows to one workstation, window and base table through the same three bound
 * parameters. MarkRecord and MarkAll change the database and the file together. BuildMarkedTable
 * only writes SQL for the marked rows. The last two functions change only the table.
 */
#include "data/Marks.h"

#include "data/MarksFile.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/SqlText.h"

namespace data
{
namespace
{

// The condition that ties rows of oznacen to one window's table, as bound parameters.
const QString ScopeCondition =
    QStringLiteral("oznacen.userid = ? AND oznacen.frm = ? AND oznacen.nazevtab = ?");

// Gives the three values in the order ScopeCondition binds them; the table is stored as
// tableNameOf gives it, so a history view's marks fall under its table.
QVariantList scopeParams(const MarkScope& s)
{
    return {s.workstation, s.window, tableNameOf(s.table)};
}

} // namespace

bool MarkRecord(db::Connection& c, MarksFile& file, const MarkScope& scope, int keyInt)
{
    // The key goes first because both statements put key_int = ? before ScopeCondition.
    QVariantList params{keyInt};
    params += scopeParams(scope);
    const auto existing = c.rows(
        QStringLiteral("SELECT ozn FROM oznacen WHERE oznacen.key_int = ? AND ") + ScopeCondition,
        params);
    // A new row starts marked; an existing 1 becomes 0, and an existing 0 or NULL becomes 1.
    bool marked = true;
    if (existing.empty()) {
        c.execute(QStringLiteral("INSERT INTO oznacen (key_int, userid, frm, nazevtab, ozn) "
                                 "VALUES (?, ?, ?, ?, 1)"),
                  params);
    } else {
        // A NULL mark counts as not marked.
        marked = existing.front().front().toInt() != 1;
        c.execute(QStringLiteral("UPDATE oznacen SET ozn = %1 WHERE oznacen.key_int = ? AND ")
                          .arg(marked ? 1 : 0) +
                      ScopeCondition,
                  params);
    }
    file.set(keyInt, marked);
    return marked;
}

bool MarkAll(db::Connection& c, MarksFile& file, const MarkScope& scope, bool mark)
{
    const QString& t = scope.table; // built by the program from fixed names and numbers
    const QVariantList params = scopeParams(scope);
    if (mark) {
        // Removing the scope's rows for these keys first leaves exactly one row per key after the
        // insert, each with ozn = 1.
        c.execute(QStringLiteral("DELETE FROM oznacen WHERE ") + ScopeCondition +
                      QStringLiteral(" AND oznacen.key_int IN (SELECT key_int FROM %1)").arg(t),
                  params);
        c.execute(QStringLiteral("INSERT INTO oznacen (key_int, userid, frm, nazevtab, ozn) "
                                 "SELECT key_int, ?, ?, ?, 1 FROM %1")
                      .arg(t),
                  params);
        // The file gets its bytes in memory, one per row, and is then written once, rather than
        // once per key.
        c.forEachRow(
            QStringLiteral("SELECT key_int FROM %1").arg(t),
            [&](const db::Connection::Row& r) { file.setWithoutWriting(r[0].toInt(), true); });
        file.flush();
        return true;
    }
    const QString marked = QStringLiteral("SELECT oznacen.key_int FROM oznacen WHERE ") +
                           ScopeCondition +
                           QStringLiteral(" AND oznacen.ozn = 1 AND oznacen.key_int IN "
                                          "(SELECT key_int FROM %1)")
                               .arg(t);
    bool any = false;
    // Only rows that are marked now are read, so unmarked keys are not rewritten in the file.
    c.forEachRow(
        marked,
        [&](const db::Connection::Row& r) {
            any = true;
            file.setWithoutWriting(r[0].toInt(), false);
        },
        params);
    if (!any)
        return false;
    file.flush();
    // Sets every scope row of the table's keys to 0, including rows that were already 0.
    c.execute(QStringLiteral("UPDATE oznacen SET ozn = 0 WHERE ") + ScopeCondition +
                  QStringLiteral(" AND oznacen.key_int IN (SELECT key_int FROM %1)").arg(t),
              params);
    return false;
}

QString BuildMarkedTable(const QString& columns, const MarkScope& scope, bool selectOnly)
{
    const QString& t = scope.table;
    const QString b = tableNameOf(t);
    // The values are written into the text as quoted literals, not bound, because the caller runs
    // the statement. The join reads the shown table t, while nazevtab compares with its base name
    // b.
    const QString select =
        QStringLiteral("SELECT %1 FROM %2 INNER JOIN oznacen ON %2.key_int = oznacen.key_int "
                       "AND oznacen.ozn = 1 AND oznacen.userid = %3 AND oznacen.frm = %4 "
                       "AND oznacen.nazevtab = %5")
            .arg(columns, t, sql::quoteLiteral(scope.workstation))
            .arg(scope.window)
            .arg(sql::quoteLiteral(b));
    if (selectOnly)
        return select;
    return QStringLiteral("CREATE TABLE %1 AS ").arg(markedTableName(b)) + select;
}

void clearWindowMarks(db::Connection& c, const MarkScope& scope)
{
    // The rows remain and only their mark drops to 0, whichever table they belong to.
    c.execute(QStringLiteral("UPDATE oznacen SET ozn = 0 WHERE ") + ScopeCondition,
              scopeParams(scope));
}

void deleteWorkstationMarks(db::Connection& c, const QString& workstation)
{
    // Removes the rows of every window and table of the workstation.
    c.execute(QStringLiteral("DELETE FROM oznacen WHERE userid = ?"), {workstation});
}

} // namespace data
