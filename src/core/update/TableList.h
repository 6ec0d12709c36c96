#pragma once

#include "update/TableStatements.h"

#include <QByteArray>
#include <vector>

// "tab.txt" of a package: what each data file holds, so that a data file written for other
// columns, or cut or padded by whole rows, is refused instead of loaded misaligned. One line per
// table of the table statements, in their order: the table's name, its row count and the columns
// its data file was written with, as the statement declares them.
//
//   zeme<TAB>2<TAB>zeme NVARCHAR(10) NOT NULL, druh NTEXT NULL
namespace update
{

QByteArray tableListText(const std::vector<PackageTable>& tables, const std::vector<qint64>& rows);

// The row count of each table. Throws UpdateRefused(DataFile) naming the table whose line does
// not match its statement, or whose count is not a count; UpdateRefused(Archive) when the rows
// together pass `mostRows`.
std::vector<qint64> parseTableList(const QByteArray& text, const std::vector<PackageTable>& tables,
                                   qint64 mostRows);

} // namespace update
