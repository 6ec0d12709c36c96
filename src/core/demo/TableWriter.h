#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace db
{
class Connection;
}

namespace demo
{

// Fills one table with multi-row INSERT statements of bound '?' parameters: many rows per
// statement keep a bulk load fast on both backends. Call finish() to write what is left;
// rows still buffered when the writer goes are lost (a failed load is rolled back anyway).
class TableWriter
{
public:
    TableWriter(db::Connection& connection, const QString& table, const QStringList& columns);

    // One value per column, in the order of the columns.
    void add(const QVariantList& row);
    void finish();
    qint64 rowsWritten() const { return m_written; }

private:
    QString statementFor(int rows) const;
    void flush();

    db::Connection& m_connection;
    QString m_table;
    QStringList m_columns;
    int m_rowsPerStatement;
    QString m_fullStatement;
    QVariantList m_pending;
    int m_pendingRows = 0;
    qint64 m_written = 0;
};

} // namespace demo
