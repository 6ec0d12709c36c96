/*
 * Declares the SQLite backend of Connection, which keeps each database as one file in a data
 * folder. The constructor opens the file that filePathFor builds from the folder and database
 * name. The do* overrides run their statements through a Handle held by a shared pointer, so
 * result sets opened here keep the sqlite3 handle open.
 */
#pragma once

#include "db/Connection.h"

#include <QElapsedTimer>
#include <memory>

// A forward declaration is enough for the handle pointer, so code that includes this header does
// not need sqlite3.h.
struct sqlite3;

namespace db
{

// The embedded store: one file per database in a folder.
class SqliteConnection : public Connection
{
public:
    explicit SqliteConnection(const ConnectionParams& params);
    ~SqliteConnection() override;

    Backend backend() const override { return Backend::Sqlite; }
    // Stored as milliseconds and checked from SQLite's progress handler, measured from the start
    // of each run, or of each row in a bulk load.
    void setStatementTimeout(int seconds) override;
    // Only checks that the database file still exists.
    bool isAlive() override;
    void interrupt() override;

    QString filePath() const { return m_path; }
    static QString filePathFor(const ConnectionParams& params);

    struct Handle; // shared with the result sets, so they can outlive a moved connection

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
    QString m_path;
};

} // namespace db
