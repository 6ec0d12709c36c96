#pragma once

#include <QString>

namespace db
{
class Connection;
}

// Names of the tables and views a result window builds for itself. The workstation number
// and the window number are kept apart by an "x" (workstation 1 with window 12 is "1x12",
// workstation 11 with window 2 is "11x2"), so no two windows can meet on one name.
namespace data
{

// base + workstation + "x" + window, e.g. pracovni3x1.
QString workingName(const QString& base, const QString& workstation, int window);
// The view of history step n of a window's table: pracovni3x1_2.
QString historyViewName(const QString& tableName, int step);
// The copy of a window's marked records: pracovni3x1_Ozn.
QString markedTableName(const QString& tableName);
// Drops a window's table and then its marked copy, each on its own: a closing window goes
// whatever the server says, and what is left goes at the next login.
void dropWindowTable(db::Connection& connection, const QString& tableName);
// The print view of the grade table: tisk_3x1.
QString printViewName(const QString& workstation, int window);
// The table a window's marks are stored under: the name up to its first "_" (whole name when
// there is none), so marks survive moving through the window's history.
QString tableNameOf(const QString& objectName);

// True when the name is one of this workstation's working objects: a known base name, this
// workstation's number, "x", digits, and optionally "_" digits or "_Ozn". Data tables,
// other workstations' objects and markers such as A13_Start never match.
bool isWorkingObjectOf(const QString& name, const QString& workstation);
// Whether the name has the form of a working object of any workstation.
bool isWorkingObjectName(const QString& name);

// Drops every leftover working object of the workstation, views first (they depend on the
// tables). Returns how many objects were dropped.
int DropWorkingObjects(db::Connection& connection, const QString& workstation);

} // namespace data
