#pragma once

#include "db/ConnectionParams.h"

#include <QString>

namespace db
{

// The few things the two backends spell differently. Windows and core objects ask here and
// never spell backend-specific SQL themselves.
class Dialect
{
public:
    static const Dialect& forBackend(Backend backend);
    virtual ~Dialect() = default;

    // Text compared case-insensitively with Czech letters folded ("čsn" = "ČSN").
    virtual QString textType() const = 0;
    // Codes written by the program itself in one fixed case (country codes): compared exactly,
    // which keeps sorting a million grades by country cheap.
    virtual QString codeType() const = 0;
    virtual QString integerType() const = 0;
    virtual QString realType() const = 0;
    virtual QString blobType() const = 0;
    // A 0/1 flag column (the "bit" of the original schema).
    virtual QString flagType() const = 0;

    // The name under which a logical database ("BREX32_Z") is stored on this backend.
    virtual QString physicalDatabaseName(const QString& logicalName) const = 0;

    QString createTableAs(const QString& table, const QString& select) const
    {
        return QStringLiteral("CREATE TABLE ") + table + QStringLiteral(" AS ") + select;
    }
    QString dropTableIfExists(const QString& table) const
    {
        return QStringLiteral("DROP TABLE IF EXISTS ") + table;
    }
    QString dropViewIfExists(const QString& view) const
    {
        return QStringLiteral("DROP VIEW IF EXISTS ") + view;
    }
    // Dropping one of our own objects together with the views built on it (history views
    // of a window stack on each other); SQLite does not track such dependencies.
    virtual QString dropObjectCascade(bool isView, const QString& name) const = 0;
    // Gathers the statistics the query planner chooses its indexes by, after a bulk load and
    // outside a transaction.
    virtual QString refreshStatistics() const = 0;
};

} // namespace db
