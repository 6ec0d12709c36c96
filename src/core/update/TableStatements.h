#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db
{
class Dialect;
}

// The table and index statements of a package. They are never sent as they come: each line is
// parsed into one of the two shapes the packages use and written again for the backend, so a
// line of any other form, or one that names a table the program keeps for itself, refuses the
// package.
//
//   CREATE TABLE dbo.name (column type [NULL | NOT NULL], ...
//                          [, CONSTRAINT name PRIMARY KEY (column, ...)]);
//   CREATE [UNIQUE] INDEX name ON dbo.table (column [ASC | DESC], ...);
//
// Types: NTEXT (text compared without regard to case), NVARCHAR(n) and NCHAR(n) (codes compared
// exactly), INT, SMALLINT, FLOAT, REAL and IMAGE.
namespace update
{

enum class PackageType { NText, NVarChar, NChar, Int, SmallInt, Float, Real, Image };

struct PackageColumn {
    QString name;
    PackageType type = PackageType::NText;
    int length = 0; // characters of NVARCHAR and NCHAR
    bool notNull = false;
};

struct PackageTable {
    QString name;
    std::vector<PackageColumn> columns;
    QString keyName; // the primary key constraint, when there is one
    QStringList keyColumns;

    QStringList columnNames() const;
};

struct PackageIndex {
    QString name;
    QString table;
    bool unique = false;
    QStringList columns; // each possibly followed by " DESC"
};

// Parse one line each; throw UpdateRefused(Statement) naming the line.
PackageTable parseCreateTable(const QString& line);
// The index's table must be one of `tables` and its columns theirs.
PackageIndex parseCreateIndex(const QString& line, const std::vector<PackageTable>& tables);

// Tables the program keeps in every database whatever a package holds: never created, dropped
// or indexed by one.
bool isSystemTable(const QString& name);

// The statements for the backend.
QString createTableSql(const PackageTable& table, const db::Dialect& dialect);
QString createIndexSql(const PackageIndex& index);
// The columns as the statement declares them: "name TYPE NULL, name TYPE(n) NOT NULL".
QString columnLayout(const PackageTable& table);
// The statements as a package holds them.
QString packageTableLine(const PackageTable& table);
QString packageIndexLine(const PackageIndex& index);

} // namespace update
