#pragma once

#include "db/Connection.h"

#include <memory>

namespace db
{

// A PostgreSQL server shared by several workstations, reached with libpq.
class PgConnection : public Connection
{
public:
    explicit PgConnection(const ConnectionParams& params);
    ~PgConnection() override;

    Backend backend() const override { return Backend::Postgres; }
    void setStatementTimeout(int seconds) override;
    bool isAlive() override;
    void interrupt() override;

    struct Handle; // shared with the result sets

protected:
    int doExecute(const QString& sql, const QVariantList& params) override;
    std::vector<Row> doRows(const QString& sql, const QVariantList& params) override;
    std::unique_ptr<ResultSet> doOpenResult(const QString& sql, int blockSize) override;
    void doForEachRow(const QString& sql, const QVariantList& params, const FieldSink& onRow,
                      const std::function<void(const QStringList&)>& onColumns) override;
    qint64 doBulkInsert(const QString& table, const QStringList& columns,
                        const RowSource& next) override;

private:
    std::shared_ptr<Handle> m_handle;
};

// '?' placeholders outside quoted text and comments become $1, $2, ... .
QString numberPlaceholders(const QString& sql);

} // namespace db
