/*
 * Holds the result of one find and a position that takeNext reads and advances. open and close
 * both reset the position to 0.
 */
#include "results/FoundRows.h"

#include "db/ResultSet.h"

namespace results
{

FoundRows::FoundRows() = default;
FoundRows::~FoundRows() = default;

void FoundRows::open(std::unique_ptr<db::ResultSet> rows)
{
    m_rows = std::move(rows);
    m_position = 0;
}

void FoundRows::close()
{
    m_rows.reset();
    m_position = 0;
}

int FoundRows::count() const
{
    return m_rows ? m_rows->rowCount() : 0;
}

std::optional<FoundRecord> FoundRows::takeNext()
{
    if (!m_rows || m_rows->isEmpty())
        return std::nullopt;
    FoundRecord found{m_rows->value(m_position, QStringLiteral("key_int")).toLongLong(),
                      m_rows->value(m_position, QStringLiteral("zeme")).toString()};
    // With 3 found rows the positions taken are 0, 1, 2, then 0 again.
    m_position = m_rows->hasRow(m_position + 1) ? m_position + 1 : 0;
    return found;
}

} // namespace results
