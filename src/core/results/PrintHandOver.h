#pragma once

#include "data/Marks.h"

#include <QString>

namespace db
{
class Connection;
}

namespace results
{

// The rows a result window hands to its report (`TiskSes`): a table of its own, made before
// the report window opens, so that the report keeps its rows whatever the window does with its
// views afterwards; and the order that keeps the rows' groups together.
struct PrintHandOver {
    QString table;
    QString order;
};

// The order of a report of grades: by country, then key.
inline QString gradeOrder()
{
    return QStringLiteral("zeme,key_int");
}

// The print table tisk<u>x<n> of a window: country, standard, designation, the composition
// text in the data language and the key of every row of the table shown (scope.table), or of
// its marked rows only; an older one goes first. Indexed by the order above.
PrintHandOver makePrintTable(db::Connection& connection, const data::MarkScope& scope,
                             const QString& jazykData, bool markedOnly);

} // namespace results
