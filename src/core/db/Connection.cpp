/*
 * Holds the backend-independent part of Connection. Each public statement method first reports the
 * statement text to the observer and then hands it to the backend's virtual do-method, so the
 * observer sees even statements that later fail. open picks the subclass from the parameters.
 * scalar is built on rows, and the streaming overloads are built on doForEachRow.
 */
#include "db/Connection.h"

#include "db/Dialect.h"
#include "db/postgres/PgConnection.h"
#include "db/sqlite/SqliteConnection.h"

namespace db
{

std::unique_ptr<Connection> Connection::open(const ConnectionParams& params)
{
    // Any backend other than Postgres gets the embedded store, which is also ConnectionParams'
    // default.
    if (params.backend == Backend::Postgres)
        return std::make_unique<PgConnection>(params);
    return std::make_unique<SqliteConnection>(params);
}

const Dialect& Connection::dialect() const
{
    return Dialect::forBackend(backend());
}

int Connection::execute(const QString& sql, const QVariantList& params)
{
    notify(sql);
    return doExecute(sql, params);
}

std::vector<Connection::Row> Connection::rows(const QString& sql, const QVariantList& params)
{
    notify(sql);
    return doRows(sql, params);
}

QVariant Connection::scalar(const QString& sql, const QVariantList& params)
{
    const auto result = rows(sql, params);
    // No row and a row without columns both give an invalid QVariant. A NULL first field comes
    // back as whatever value doRows put there.
    if (result.empty() || result.front().empty())
        return {};
    return result.front().front();
}

namespace
{

// Each row as values, in one buffer for every row.
Connection::FieldSink valuesOf(const std::function<void(const Connection::Row&)>& onRow)
{
    // The sink owns one Row, cleared and refilled for each row, so the callback's reference is
    // valid only during that call. It captures onRow by reference, so the sink must not outlive
    // the caller's function object; both forEachRow overloads use it only within doForEachRow.
    return [&onRow, row = Connection::Row()](const RowFields& fields) mutable {
        row.clear();
        for (int i = 0; i < fields.count(); ++i)
            row.push_back(fields.value(i));
        onRow(row);
    };
}

} // namespace

void Connection::forEachRow(const QString& sql, const std::function<void(const Row&)>& onRow,
                            const QVariantList& params)
{
    notify(sql);
    // An empty column callback is passed: this overload does not report column names.
    doForEachRow(sql, params, valuesOf(onRow), {});
}

void Connection::forEachRow(const QString& sql,
                            const std::function<void(const QStringList&)>& onColumns,
                            const std::function<void(const Row&)>& onRow)
{
    notify(sql);
    doForEachRow(sql, {}, valuesOf(onRow), onColumns);
}

void Connection::forEachRowFields(const QString& sql,
                                  const std::function<void(const QStringList&)>& onColumns,
                                  const FieldSink& onRow)
{
    notify(sql);
    doForEachRow(sql, {}, onRow, onColumns);
}

std::unique_ptr<ResultSet> Connection::openResult(const QString& sql, int blockSize)
{
    notify(sql);
    // A block size of zero or below falls back to 256; for example, openResult(sql, 0) reads 256
    // rows per block.
    return doOpenResult(sql, blockSize > 0 ? blockSize : 256);
}

qint64 Connection::bulkInsert(const QString& table, const QStringList& columns,
                              const RowSource& next)
{
    // This text only goes to the observer and is never executed; table t with columns a and b
    // shows as "INSERT INTO t (a, b) ...".
    const QString sql =
        QStringLiteral("INSERT INTO %1 (%2) ...").arg(table, columns.join(QStringLiteral(", ")));
    notify(sql);
    return doBulkInsert(table, columns, next);
}

} // namespace db
