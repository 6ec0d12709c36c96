#pragma once

#include "data/ElementLists.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace db
{
class Connection;
class Dialect;
} // namespace db

// The data tables of a database as an update package delivers them: grades, compositions,
// code tables and the Czech property pages. The demo and synthetic builders make them with
// these statements; every text column compares case-insensitively on both backends.
namespace data
{

// Text: compared without regard to case. Code: written by the program in one fixed case
// (country codes, search keys), compared exactly so that ordering a million grades by country
// stays cheap.
enum class ColumnType { Text, Code, Integer, Real, Blob };

struct DataColumn {
    QString name;
    ColumnType type;
};

struct DataTable {
    QString name;
    std::vector<DataColumn> columns;
};

// Every data table of the database kind with its columns, in dependency-free order.
std::vector<DataTable> dataTables(DatabaseKind kind);
// The backend's type of a column.
QString columnTypeName(const db::Dialect& dialect, ColumnType type);

// CREATE TABLE statements of every data table of the database kind, in dependency-free order.
QStringList dataTableStatements(const db::Dialect& dialect, DatabaseKind kind);

// CREATE INDEX statements for the columns the searches and joins use. Separate from the
// tables so that a bulk load can fill the tables first and index them once at the end.
QStringList dataIndexStatements(DatabaseKind kind);

// Names of the data tables of the database kind, in the order of dataTableStatements.
QStringList dataTableNames(DatabaseKind kind);

// The property value columns of mechvlas and tepvlas in their table order; a column named
// with "_pz" holds the note code for the value column before it.
const QStringList& mechanicalPropertyColumns();
const QStringList& heatTreatmentColumns();

void createDataTables(db::Connection& connection, DatabaseKind kind);
void createDataIndexes(db::Connection& connection, DatabaseKind kind);
// Makes the indexes of dataIndexStatements that a database made before them lacks.
void ensureDataIndexes(db::Connection& connection, DatabaseKind kind);
// After a bulk load, outside its transaction: the planner's statistics, without which it would
// not know that a search key range is narrower than a country.
void refreshStatistics(db::Connection& connection);

} // namespace data
