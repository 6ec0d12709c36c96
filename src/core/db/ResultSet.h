#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <list>
#include <mutex>
#include <optional>
#include <vector>

namespace db
{

// A query result whose rows stay on the server: rows are read in blocks around the row asked
// for, and only a few blocks are held at a time. The first block is there at once; the row
// count of a large result may come later, from a count made in the background.
// A NULL field is an invalid QVariant.
class ResultSet
{
public:
    using Row = std::vector<QVariant>;
    using CountListener = std::function<void()>;

    virtual ~ResultSet() = default;
    ResultSet(const ResultSet&) = delete;
    ResultSet& operator=(const ResultSet&) = delete;

    // The number of rows; waits for the count when it is still being made.
    int rowCount() const;
    bool countKnown() const;
    // The rows known to exist so far, without waiting: the row count once it is known.
    int knownRowCount() const;
    // Reads the block of the row when nothing yet says whether it exists.
    bool hasRow(int row);
    bool isEmpty() { return !hasRow(0); }
    // Called once, possibly on another thread, when the count becomes known. False (and never
    // called) when it is known already.
    bool setCountListener(CountListener listener);

    int columnCount() const { return static_cast<int>(m_columns.size()); }
    const QStringList& columnNames() const { return m_columns; }
    // Case-insensitive, as the servers treat column names; -1 when there is none.
    int columnIndex(const QString& name) const;

    QVariant value(int row, int column);
    QVariant value(int row, const QString& columnName);
    bool isNull(int row, int column) { return value(row, column).isNull(); }

    // The row whose columns named (those the result is ordered by, in that order) hold the
    // values; -1 when there is none. Nullopt when the result cannot tell without reading its
    // rows one by one.
    virtual std::optional<int> rowOfOrderKey(const QStringList& columns, const Row& values);

    int blockSize() const { return m_blockSize; }
    // How many blocks have been read from the server: lets tests and benchmarks prove that
    // a grid reads only what it shows.
    int blocksFetched() const { return m_blocksFetched; }

protected:
    ResultSet(QStringList columns, int blockSize);
    // Rows [first, first + count) of the result; fewer only at its end.
    virtual std::vector<Row> fetchBlock(int first, int count) = 0;
    // Returns once the count is set; a result that counts in the background waits for it here.
    virtual void waitForRowCount() {}
    // Thread-safe; the first count set holds.
    void setRowCount(int count);
    // A block read together with opening the result.
    void keepBlock(int index, std::vector<Row> rows);

private:
    const std::vector<Row>& block(int index);

    struct CachedBlock {
        int index;
        std::vector<Row> rows;
    };
    QStringList m_columns;
    int m_blockSize;
    int m_blocksFetched = 0;
    int m_rowsSeen = 0;
    std::list<CachedBlock> m_cache; // most recently used first
    static constexpr size_t MaxCachedBlocks = 8;

    mutable std::mutex m_countMutex;
    int m_rowCount = -1; // -1 while unknown
    CountListener m_countListener;
};

} // namespace db
