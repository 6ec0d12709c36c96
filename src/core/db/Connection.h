#pragma once

#include "db/ConnectionParams.h"
#include "db/DbError.h"
#include "db/ResultSet.h"
#include "db/RowFields.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

namespace db
{

class Dialect;

// One open database. Statements are sent as text; values reach them either as '?' parameters
// or through sql::quoteLiteral. Every failure is thrown as DbError; nothing here talks to
// the user.
class Connection
{
public:
    using Row = std::vector<QVariant>;
    using StatementObserver = std::function<void(const QString&)>;

    static std::unique_ptr<Connection> open(const ConnectionParams& params);

    virtual ~Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    virtual Backend backend() const = 0;
    const Dialect& dialect() const;
    const ConnectionParams& params() const { return m_params; }

    // Runs a statement; returns the number of rows it changed (0 where that means nothing).
    int execute(const QString& sql, const QVariantList& params = {});
    // Small results only (catalogue lists, single rows): everything is read at once.
    std::vector<Row> rows(const QString& sql, const QVariantList& params = {});
    // First field of the first row; invalid when there is no row or it is NULL.
    QVariant scalar(const QString& sql, const QVariantList& params = {});
    // Streams the rows of a result of any size to the callback, one at a time, without holding
    // them; for whole-result passes such as mirroring marks into a file or writing an export.
    void forEachRow(const QString& sql, const std::function<void(const Row&)>& onRow,
                    const QVariantList& params = {});
    // The same, telling the names of the columns before the first row (also when there is none).
    void forEachRow(const QString& sql, const std::function<void(const QStringList&)>& onColumns,
                    const std::function<void(const Row&)>& onRow);
    // The same, each row's fields as the backend holds them.
    using FieldSink = std::function<void(const RowFields&)>;
    void forEachRowFields(const QString& sql,
                          const std::function<void(const QStringList&)>& onColumns,
                          const FieldSink& onRow);
    // A result of any size, read in blocks on demand. A statement ordered by plain columns of
    // its result that tell its rows apart is read by key and counted in the background when it
    // is large; any other is counted at once.
    std::unique_ptr<ResultSet> openResult(const QString& sql, int blockSize = 256);
    // Fills one table with many rows at the speed of the backend's own loader: the embedded
    // store reuses one prepared statement, the server takes the rows as COPY. The source fills
    // the next row and returns false after the last. Returns the number of rows loaded.
    using RowSource = std::function<bool(Row& row)>;
    qint64 bulkInsert(const QString& table, const QStringList& columns, const RowSource& next);

    virtual void setStatementTimeout(int seconds) = 0;
    // True while the server still answers.
    virtual bool isAlive() = 0;
    // Stops the statement running on this connection; may be called from any thread.
    virtual void interrupt() = 0;

    void beginTransaction() { execute(QStringLiteral("BEGIN")); }
    void commit() { execute(QStringLiteral("COMMIT")); }
    void rollback() { execute(QStringLiteral("ROLLBACK")); }

    // Sees every statement before it is sent: the trace and the tests use it.
    void setStatementObserver(StatementObserver observer) { m_observer = std::move(observer); }

protected:
    explicit Connection(ConnectionParams params) : m_params(std::move(params)) {}

    virtual int doExecute(const QString& sql, const QVariantList& params) = 0;
    virtual std::vector<Row> doRows(const QString& sql, const QVariantList& params) = 0;
    virtual std::unique_ptr<ResultSet> doOpenResult(const QString& sql, int blockSize) = 0;
    virtual void doForEachRow(const QString& sql, const QVariantList& params,
                              const FieldSink& onRow,
                              const std::function<void(const QStringList&)>& onColumns) = 0;
    virtual qint64 doBulkInsert(const QString& table, const QStringList& columns,
                                const RowSource& next) = 0;

private:
    void notify(const QString& sql) const
    {
        if (m_observer)
            m_observer(sql);
    }

    ConnectionParams m_params;
    StatementObserver m_observer;
};

// Rolls back in its destructor unless committed.
class Transaction
{
public:
    explicit Transaction(Connection& connection) : m_connection(connection)
    {
        m_connection.beginTransaction();
    }
    ~Transaction()
    {
        if (!m_done) {
            try {
                m_connection.rollback();
            } catch (...) {
            }
        }
    }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void commit()
    {
        m_connection.commit();
        m_done = true;
    }

private:
    Connection& m_connection;
    bool m_done = false;
};

} // namespace db
