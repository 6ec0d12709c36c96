#pragma once

#include <QString>

#include <optional>

// The statement a result window shows (`Tag`, `ViewSql`) always has the form
// "SELECT * FROM {table} ORDER BY zeme,{sort}": rows by country, then by key ascending or
// descending. These helpers read and rewrite that form; the table names in it are built by the
// program from fixed names and numbers, never from what a user typed.
namespace results
{

// "SELECT * FROM {table} ORDER BY zeme,key_int".
QString statementOfTable(const QString& table);

// The table a statement shows: the word after "FROM".
QString tableOfStatement(const QString& statement);

// The ORDER BY clause of a statement with its leading blank (" ORDER BY zeme,key_int DESC");
// empty when it has none.
QString orderClause(const QString& statement);

// The statement with its ORDER BY replaced by "ORDER BY zeme," + sortTail.
QString withSortTail(const QString& statement, const QString& sortTail);

// The column a statement's rows are sorted by within each country ("ORDER BY zeme,znacka
// DESC,key_int", or the key itself with a direction); nullopt for the plain order by key.
struct ColumnOrder {
    QString column;
    bool descending = false;
};
std::optional<ColumnOrder> columnOrderOf(const QString& statement);

} // namespace results
