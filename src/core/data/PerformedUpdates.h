#pragma once

#include <QDate>
#include <QString>

namespace db
{
class Connection;
}

// The months of the updates applied to a database (AktualHotovo.Provedeno). They are written
// "yyyy-mm" with the month in two digits so that they sort as dates; rows written earlier with
// a one-digit month ("2025-9", or another sign between) are read as the same month.
namespace data
{

QString performedUpdateText(int year, int month);
// The first day of the month of a row; invalid when the text is not a year and a month.
QDate performedUpdateMonth(const QString& text);
// The newest month applied; invalid when none.
QDate newestPerformedUpdate(db::Connection& connection);
bool updatePerformed(db::Connection& connection, int year, int month);

} // namespace data
