#include "db/ResultSet.h"

namespace db
{

ResultSet::ResultSet(QStringList columns, int rowCount, int blockSize)
    : m_columns(std::move(columns)), m_rowCount(rowCount), m_blockSize(blockSize)
{
}

int ResultSet::columnIndex(const QString& name) const
{
    for (int i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QVariant ResultSet::value(int row, int column)
{
    if (row < 0 || row >= m_rowCount || column < 0 || column >= columnCount())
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

const std::vector<ResultSet::Row>& ResultSet::block(int index)
{
    for (auto it = m_cache.begin(); it != m_cache.end(); ++it) {
        if (it->index == index) {
            m_cache.splice(m_cache.begin(), m_cache, it);
            return m_cache.front().rows;
        }
    }
    m_cache.push_front({index, fetchBlock(index * m_blockSize, m_blockSize)});
    ++m_blocksFetched;
    if (m_cache.size() > MaxCachedBlocks)
        m_cache.pop_back();
    return m_cache.front().rows;
}

} // namespace db
