/*
 * Serves a server-side result row by row while holding only a few blocks of it. A row number maps
 * to block row / blockSize at offset row % blockSize. block() looks that block up in a
 * most-recently-used list of at most eight entries. On a miss it has the subclass fetchBlock the
 * rows and stores them through keepBlock. The row count, the furthest row seen and the count
 * listener are shared with any background count under m_countMutex. setRowCount fixes the count
 * once and then notifies the listener.
 */
#include "db/ResultSet.h"

namespace db
{

ResultSet::ResultSet(QStringList columns, int blockSize)
    : m_columns(std::move(columns)), m_blockSize(blockSize)
{
}

int ResultSet::rowCount() const
{
    // The virtual waitForRowCount does the waiting; the default returns at once, so a subclass
    // that never sets the count makes this report 0 through the max below.
    if (!countKnown()) {
        // Waiting for the count changes nothing the caller can see but when it returns.
        const_cast<ResultSet*>(this)->waitForRowCount();
    }
    const std::lock_guard lock(m_countMutex);
    return std::max(m_rowCount, 0);
}

bool ResultSet::countKnown() const
{
    const std::lock_guard lock(m_countMutex);
    return m_rowCount >= 0;
}

int ResultSet::knownRowCount() const
{
    const std::lock_guard lock(m_countMutex);
    // Before the count is known this is the end of the furthest block read: blocks 0 and 2 with
    // block size 100 give 300.
    return m_rowCount >= 0 ? m_rowCount : m_rowsSeen;
}

// Checks that need no server come first; a block is read only when the count is unknown and the
// row lies beyond every block seen. Row 250 with block size 100 reads block 2 and exists when it
// holds more than 50 rows. Reading a short block may also set the count.
bool ResultSet::hasRow(int row)
{
    if (row < 0)
        return false;
    if (countKnown())
        return row < rowCount();
    if (row < knownRowCount())
        return true;
    return static_cast<size_t>(row % m_blockSize) < block(row / m_blockSize).size();
}

bool ResultSet::setCountListener(CountListener listener)
{
    // Checking the count and storing the listener under one lock means a concurrent setRowCount
    // either sees the listener or makes this return false.
    const std::lock_guard lock(m_countMutex);
    if (m_rowCount >= 0)
        return false;
    m_countListener = std::move(listener);
    return true;
}

void ResultSet::setRowCount(int count)
{
    // The listener is moved out under the lock and called after unlocking, so it may call
    // countKnown or rowCount without deadlock, and it runs at most once.
    CountListener listener;
    {
        const std::lock_guard lock(m_countMutex);
        if (m_rowCount >= 0)
            return;
        m_rowCount = count;
        listener = std::move(m_countListener);
    }
    if (listener)
        listener();
}

int ResultSet::columnIndex(const QString& name) const
{
    // A linear scan; with duplicate names the first match wins.
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ResultSet::value(int row, int column)
{
    if (row < 0 || column < 0 || column >= columnCount())
        return {};
    // Past a known end the answer is an invalid QVariant without touching the server.
    if (countKnown() && row >= rowCount())
        return {};
    const auto& rows = block(row / m_blockSize);
    const size_t offset = static_cast<size_t>(row % m_blockSize);
    if (offset >= rows.size())
        return {};
    return rows[offset][static_cast<size_t>(column)];
}

QVariant ResultSet::value(int row, const QString& columnName)
{
    return value(row, columnIndex(columnName));
}

std::optional<int> ResultSet::rowOfOrderKey(const QStringList&, const Row&)
{
    // The base class cannot search by key, so callers must read rows one by one.
    return std::nullopt;
}

void ResultSet::keepBlock(int index, std::vector<Row> rows)
{
    // Index 3 with 40 rows at block size 100 gives first 300; m_rowsSeen reaches 340 and the count
    // is set to 340.
    const int first = index * m_blockSize;
    const int size = static_cast<int>(rows.size());
    {
        const std::lock_guard lock(m_countMutex);
        m_rowsSeen = std::max(m_rowsSeen, first + size);
    }
    // A short block ends the result, unless it lies past the end (then nothing is learnt).
    if (size < m_blockSize && (size > 0 || first == 0))
        setRowCount(first + size);
    // The newest block goes to the front and the least recently used one beyond MaxCachedBlocks is
    // dropped. A block kept at opening also counts as fetched.
    m_cache.push_front({index, std::move(rows)});
    ++m_blocksFetched;
    if (m_cache.size() > MaxCachedBlocks)
        m_cache.pop_back();
}

const std::vector<ResultSet::Row>& ResultSet::block(int index)
{
    // splice moves the found entry to the front without copying its rows. The returned reference
    // stays valid until later fetches evict that block.
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->index == index) {
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front().rows;
        }
    }
    keepBlock(index, fetchBlock(index * m_blockSize, m_blockSize));
    return m_cache.front().rows;
}

} // namespace db
