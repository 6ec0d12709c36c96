#pragma once

#include <QString>

namespace db
{
class Connection;
}

namespace data
{

class MarksFile;

// Where a window's marks belong: the workstation, the window number and the working table
// (a history view's marks are stored under its table, see tableNameOf).
struct MarkScope {
    QString workstation; // `Uzivatel`
    int window = 0;      // `CisSoub`
    QString table;       // table or history view the window shows
};

// Toggles the mark of one record; true when it is marked afterwards.
bool MarkRecord(db::Connection& c, MarksFile& file, const MarkScope& scope, int keyInt);

// Marks (mark = true) or unmarks every record of the scope's table. Returns mark, except that
// unmarking a table with no marked record returns false at once without writing anything.
bool MarkAll(db::Connection& c, MarksFile& file, const MarkScope& scope, bool mark);

// The statement that selects the marked rows of the table (selectOnly) or copies them into
// the window's "_Ozn" table. The caller adds its ORDER BY and runs it.
QString BuildMarkedTable(const QString& columns, const MarkScope& scope, bool selectOnly);

// Sets every mark of the window to 0 (the window is closing).
void clearWindowMarks(db::Connection& c, const MarkScope& scope);

// Deletes every mark row of the workstation: at exit and again at the next connection.
void deleteWorkstationMarks(db::Connection& c, const QString& workstation);

} // namespace data
