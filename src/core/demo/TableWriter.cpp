/*
 * Buffers the values of rows in one flat list and sends them as a single multi-row INSERT once the
 * batch is full; finish sends the remainder with a statement sized to it. The full-size statement
 * text is built once in the constructor and reused for every full batch.
 */
#include "demo/TableWriter.h"

#include "db/Connection.h"

#include <algorithm>
#include <stdexcept>

namespace demo
{
namespace
{

// Bound parameters one statement may carry, below the limits of SQLite (32766) and of the
// PostgreSQL protocol (65535).
int parameterLimit(db::Backend backend)
{
    return backend == db::Backend::Sqlite ? 32000 : 65000;
}

constexpr int MaxRowsPerStatement = 500;

} // namespace

// Rows per statement are the parameter limit divided by the column count, clamped to 1..500. With
// 11 columns on SQLite, 32000/11 = 2909 gives 500; with 100 columns it gives 320. The max guards
// against dividing by zero columns.
TableWriter::TableWriter(db::Connection& connection, const QString& table,
                         const QStringList& columns)
    : m_connection(connection), m_table(table), m_columns(columns),
      m_rowsPerStatement(std::clamp(parameterLimit(connection.backend()) /
                                        std::max<int>(1, static_cast<int>(columns.size())),
                                    1, MaxRowsPerStatement))
{
    m_fullStatement = statementFor(m_rowsPerStatement);
    m_pending.reserve(m_rowsPerStatement * static_cast<int>(m_columns.size()));
}

QString TableWriter::statementFor(int rows) const
{
    // With columns a and b, statementFor(2) gives "INSERT INTO t (a,b) VALUES (?,?),(?,?)".
    QString row = QStringLiteral("(?");
    for (int i = 1; i < m_columns.size(); ++i)
        row += QStringLiteral(",?");
    row += QLatin1Char(')');
    QStringList values;
    for (int i = 0; i < rows; ++i)
        values << row;
    return QStringLiteral("INSERT INTO %1 (%2) VALUES ")
               .arg(m_table, m_columns.join(QLatin1Char(','))) +
           values.join(QLatin1Char(','));
}

void TableWriter::add(const QVariantList& row)
{
    // Checked before buffering, so a wrong-sized row never shifts the later values into the wrong
    // columns.
    if (row.size() != m_columns.size())
        throw std::logic_error(QStringLiteral("%1: %2 values for %3 columns")
                                   .arg(m_table)
                                   .arg(row.size())
                                   .arg(m_columns.size())
                                   .toStdString());
    m_pending += row;
    if (++m_pendingRows == m_rowsPerStatement)
        flush();
}

void TableWriter::flush()
{
    // An empty buffer sends no statement, so finishing a writer that got no rows executes nothing.
    if (m_pendingRows == 0)
        return;
    m_connection.execute(m_pendingRows == m_rowsPerStatement ? m_fullStatement
                                                             : statementFor(m_pendingRows),
                         m_pending);
    m_written += m_pendingRows;
    m_pending.clear();
    m_pendingRows = 0;
}

void TableWriter::finish()
{
    flush();
}

} // namespace demo
