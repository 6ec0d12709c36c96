#pragma once

#include "data/ElementLists.h"

#include <QString>

namespace db
{
class Connection;
}

// The tables and views the program keeps for itself in every database, shared by all
// workstations: marks, registered workstations, the newest program version, the performed
// updates and the joined view of grades with their composition limits.
namespace data::schema
{

void ensureMarksTable(db::Connection& c);       // Oznacen
void ensureWorkstationTable(db::Connection& c); // Prihlaseni
void ensureVersionTable(db::Connection& c);     // ver
void ensureUpdatesTable(db::Connection& c);     // AktualHotovo
// vsewithchs; an existing view of that name is kept as it is.
void ensureGradesWithComposition(db::Connection& c, DatabaseKind kind);
// The first table the view of grades with their composition reads that the database lacks;
// empty when both are there. The embedded store would take the view and fail only when a
// window reads it.
QString missingGradeTable(db::Connection& c);
// The statement of vsewithchs for the kind: every grade column and the limits of each element.
QString gradesWithCompositionSelect(DatabaseKind kind);

// Whether the program makes an object of this name for itself beside the data: the indexes of
// its own tables, the text indexes of the grades with their shadow tables and triggers, and the
// working objects of the windows. Data of that name would clash with it or be dropped with it.
bool isProgramObjectName(const QString& name);

// The marker present while a workstation loads an update.
inline const QString UpdateMarkerTable = QStringLiteral("A13_Start");

// The country table holds exactly ('IND', NULL) and ('IND', 'IS') for India (ferrous data).
void repairIndiaRows(db::Connection& c);

// Creates and drops a view: fails with the server's error when views may not be created.
void checkViewRights(db::Connection& c, const QString& workstation);

} // namespace data::schema
