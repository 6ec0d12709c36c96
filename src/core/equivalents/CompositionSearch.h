#pragma once

#include <QString>
#include <QStringList>

namespace db
{
class Connection;
}

namespace equivalents
{

// The grades of the chosen countries (no code: every country) whose composition meets a
// condition of compositionCondition, with the columns the found-standards window keeps,
// ordered by country and key.
QString compositionSearchQuery(const QString& condition, const QStringList& countryCodes);

// Makes `table` anew with those grades (an older table of that name goes, with the history
// views built on it) and returns how many grades it holds. The table stays when it is empty:
// a corrected search that finds nothing empties its window's table.
int RunCompositionSearch(db::Connection& connection, const QString& table, const QString& condition,
                         const QStringList& countryCodes);

} // namespace equivalents
