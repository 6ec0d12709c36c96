/*
 * Gives each of the two backends a fixed SQL spelling for column types, physical database names,
 * cascading drops and statistics refresh. forBackend hands out one function-local static instance
 * per backend, so callers may keep the returned reference for the rest of the program. Both
 * dialects reuse the base class's plain DROP helpers, and only the server variant adds CASCADE to
 * them.
 */
#include "db/Dialect.h"

namespace db
{
namespace
{

class SqliteDialect : public Dialect
{
public:
    // NOCASE is replaced on every connection by a comparison that folds all letters.
    QString textType() const override { return QStringLiteral("TEXT COLLATE NOCASE"); }
    QString codeType() const override { return QStringLiteral("TEXT"); }
    QString integerType() const override { return QStringLiteral("INTEGER"); }
    QString realType() const override { return QStringLiteral("REAL"); }
    QString blobType() const override { return QStringLiteral("BLOB"); }
    QString flagType() const override { return QStringLiteral("INTEGER"); }
    QString physicalDatabaseName(const QString& logicalName) const override
    {
        // The logical name "BREX32_Z" is stored in the file "BREX32_Z.sqlite".
        return logicalName.toUpper() + QStringLiteral(".sqlite");
    }
    QString dropObjectCascade(bool isView, const QString& name) const override
    {
        // No CASCADE is appended, so only the named object is dropped, e.g. "DROP VIEW IF EXISTS
        // v".
        return (isView ? dropViewIfExists(name) : dropTableIfExists(name));
    }
    QString refreshStatistics() const override { return QStringLiteral("ANALYZE"); }
};

class PostgresDialect : public Dialect
{
public:
    // citext keeps its case-insensitivity through CREATE TABLE AS into working tables.
    QString textType() const override { return QStringLiteral("citext"); }
    QString codeType() const override { return QStringLiteral("text"); }
    QString integerType() const override { return QStringLiteral("integer"); }
    QString realType() const override { return QStringLiteral("double precision"); }
    QString blobType() const override { return QStringLiteral("bytea"); }
    QString flagType() const override { return QStringLiteral("smallint"); }
    QString physicalDatabaseName(const QString& logicalName) const override
    {
        // On the server the same logical name becomes "brex32_z".
        return logicalName.toLower();
    }
    QString dropObjectCascade(bool isView, const QString& name) const override
    {
        // For a view v this gives "DROP VIEW IF EXISTS v CASCADE".
        return (isView ? dropViewIfExists(name) : dropTableIfExists(name)) +
               QStringLiteral(" CASCADE");
    }
    // VACUUM also marks the pages all-visible, which lets counts read the indexes alone.
    QString refreshStatistics() const override { return QStringLiteral("VACUUM (ANALYZE)"); }
};

} // namespace

const Dialect& Dialect::forBackend(Backend backend)
{
    // Each static is built once, on the first call, and C++ makes that first construction
    // thread-safe.
    static const SqliteDialect sqlite;
    static const PostgresDialect postgres;
    if (backend == Backend::Postgres)
        return postgres;
    // Any backend other than Backend::Postgres falls through to SQLite.
    return sqlite;
}

} // namespace db
