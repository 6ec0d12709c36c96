#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <list>
#include <vector>

namespace db
{

// A query result whose rows stay on the server: the row count is known at once, rows are
// read in blocks around the row asked for, and only a few blocks are held at a time.
// A NULL field is an invalid QVariant.
class ResultSet
{
public:
    using Row = std::vector<QVariant>;

    virtual ~ResultSet() = default;
    ResultSet(const ResultSet&) = delete;
    ResultSet& operator=(const ResultSet&) = delete;

    int rowCount() const { return m_rowCount; }
    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const QStringList& columnNames() const { return m_columns; }
    // Case-insensitive, as the servers treat column names; -1 when there is none.
    int columnIndex(const QString& name) const;

    QVariant value(int row, int column);
    QVariant value(int row, const QString& columnName);
    bool isNull(int row, int column) { return value(row, column).isNull(); }

    int blockSize() const { return m_blockSize; }
    // How many blocks have been read from the server: lets tests and benchmarks prove that
    // a grid reads only what it shows.
    int blocksFetched() const { return m_blocksFetched; }

protected:
    ResultSet(QStringList columns, int rowCount, int blockSize);
    // Rows [first, first + count) of the result; fewer only at its end.
    virtual std::vector<Row> fetchBlock(int first, int count) = 0;

private:
    const std::vector<Row>& block(int index);

    struct CachedBlock {
        int index;
        std::vector<Row> rows;
    };
    QStringList m_columns;
    int m_rowCount;
    int m_blockSize;
    int m_blocksFetched = 0;
    std::list<CachedBlock> m_cache; // most recently used first
    static constexpr size_t MaxCachedBlocks = 8;
};

} // namespace db
