#include "db/KeysetResultSet.h"

#include "db/Connection.h"

#include <algorithm>

namespace db
{
namespace
{

// The last rows of a result are read backwards from its end when they are this near it.
constexpr int TailBlocks = 4;
// The background pass hands over the starts of blocks in batches of this many.
constexpr size_t StartsPerBatch = 64;

struct Stopped {
};

bool hasNull(const ResultSet::Row& key)
{
    return std::any_of(key.begin(), key.end(), [](const QVariant& v) { return v.isNull(); });
}

} // namespace

// Counts the keys of a pass and keeps the key of every block's last row.
struct KeysetResultSet::Pass {
    explicit Pass(const OrderKey& order, int blockSize) : order(order), blockSize(blockSize) {}
    // True when the key ends a block.
    bool add(const ResultSet::Row& key)
    {
        if (hasNull(key) || (count > 0 && order.compare(previous, key) == 0))
            distinct = false;
        previous = key;
        if (++count % blockSize != 0)
            return false;
        starts.push_back(key);
        return true;
    }
    const OrderKey& order;
    int blockSize;
    std::vector<ResultSet::Row> starts;
    ResultSet::Row previous;
    int count = 0;
    bool distinct = true;
};

std::unique_ptr<ResultSet> KeysetResultSet::open(std::shared_ptr<KeysetSource> source,
                                                 const QString& sql, int blockSize)
{
    const std::optional<OrderKey> order = OrderKey::of(sql);
    if (!order)
        return nullptr;
    QStringList columns;
    std::vector<Row> head = source->rows(order->first(blockSize + 1), {}, &columns);
    std::vector<int> keyColumns;
    for (const QString& key : order->columns()) {
        int found = -1;
        int times = 0;
        for (int i = 0; i < columns.size(); ++i) {
            if (columns[i].compare(key, Qt::CaseInsensitive) == 0) {
                found = i;
                ++times;
            }
        }
        if (times != 1)
            return nullptr;
        keyColumns.push_back(found);
    }
    std::unique_ptr<KeysetResultSet> result(
        new KeysetResultSet(source, *order, columns, keyColumns, blockSize));
    result->keepBlock(0, result->checked(0, std::move(head)));
    if (result->countKnown())
        return result;
    Pass pass(result->m_order, blockSize);
    for (const Row& key : source->rows(order->keys(CountedAtOnce + 1)))
        pass.add(key);
    if (pass.count <= CountedAtOnce) {
        result->takePass(pass);
    } else {
        if (!pass.distinct)
            result->markRepeated();
        for (size_t i = 0; i < pass.starts.size(); ++i)
            result->m_seenStarts.emplace(static_cast<int>(i) + 1, pass.starts[i]);
        // Another connection would not see what this transaction changed: then the blocks
        // beyond are read by position and the count is made when it is asked for.
        if (!source->inTransaction())
            result->startBackgroundPass();
    }
    return result;
}

KeysetResultSet::KeysetResultSet(std::shared_ptr<KeysetSource> source, OrderKey order,
                                 QStringList columns, std::vector<int> keyColumns, int blockSize)
    : ResultSet(std::move(columns), blockSize), m_source(std::move(source)),
      m_order(std::move(order)), m_keyColumns(std::move(keyColumns))
{
}

KeysetResultSet::~KeysetResultSet()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_passConnection)
            m_passConnection->interrupt();
    }
    if (m_pass.joinable())
        m_pass.join();
}

ResultSet::Row KeysetResultSet::keyOf(const Row& row) const
{
    Row key;
    for (const int column : m_keyColumns)
        key.push_back(row[static_cast<size_t>(column)]);
    return key;
}

std::vector<ResultSet::Row> KeysetResultSet::checked(int block, std::vector<Row> rows)
{
    const size_t size = static_cast<size_t>(blockSize());
    if (rows.size() <= size)
        return rows;
    // The row after the block tells whether the next block may start after the last key.
    const Row last = keyOf(rows[size - 1]);
    if (hasNull(last) || m_order.compare(last, keyOf(rows[size])) == 0)
        markRepeated();
    else
        m_seenStarts[block + 1] = last;
    rows.resize(size);
    return rows;
}

void KeysetResultSet::markRepeated()
{
    const std::lock_guard lock(m_mutex);
    m_keys = Keys::Repeated;
}

std::optional<ResultSet::Row> KeysetResultSet::startOf(int block)
{
    const auto seen = m_seenStarts.find(block);
    if (seen != m_seenStarts.end())
        return seen->second;
    const std::lock_guard lock(m_mutex);
    if (block >= 1 && static_cast<size_t>(block - 1) < m_starts.size())
        return m_starts[static_cast<size_t>(block - 1)];
    return std::nullopt;
}

std::optional<ResultSet::Row> KeysetResultSet::waitForStartOf(int block)
{
    std::unique_lock lock(m_mutex);
    m_progress.wait(
        lock, [&] { return !m_passRunning || m_starts.size() >= static_cast<size_t>(block); });
    if (block >= 1 && static_cast<size_t>(block - 1) < m_starts.size())
        return m_starts[static_cast<size_t>(block - 1)];
    return std::nullopt;
}

bool KeysetResultSet::usesPositions()
{
    const std::lock_guard lock(m_mutex);
    return m_keys == Keys::Repeated;
}

std::vector<ResultSet::Row> KeysetResultSet::fetchBlock(int first, int count)
{
    if (usesPositions())
        return m_source->rows(m_order.at(first, count));
    const int block = first / blockSize();
    if (block == 0)
        return checked(0, m_source->rows(m_order.first(count + 1)));
    std::optional<Row> start = startOf(block);
    if (!start && countKnown()) {
        const int total = rowCount();
        if (first >= total)
            return {};
        if (total - first <= TailBlocks * blockSize()) {
            std::vector<Row> rows = m_source->rows(m_order.last(total - first));
            std::reverse(rows.begin(), rows.end());
            rows.resize(std::min(rows.size(), static_cast<size_t>(count) + 1));
            return checked(block, std::move(rows));
        }
    }
    if (!start)
        start = waitForStartOf(block);
    if (start) {
        // Asked for no more rows than remain, a server that walks the index of the order stops at
        // the last row of the result instead of walking on to the end of the index.
        const int wanted = countKnown() ? std::min(count + 1, rowCount() - first) : count + 1;
        if (wanted <= 0)
            return {};
        return checked(block,
                       m_source->rows(m_order.after(wanted), m_order.afterParameters(*start)));
    }
    if (countKnown() && first >= rowCount())
        return {};
    return m_source->rows(m_order.at(first, count));
}

void KeysetResultSet::waitForRowCount()
{
    {
        std::unique_lock lock(m_mutex);
        m_progress.wait(lock, [&] { return !m_passRunning || countKnown(); });
    }
    if (!countKnown())
        setRowCount(m_source->rows(m_order.count()).front().front().toInt());
}

std::optional<int> KeysetResultSet::rowOfOrderKey(const QStringList& columns, const Row& values)
{
    const QStringList& ordered = m_order.columns();
    if (columns.size() != ordered.size() || values.size() != m_keyColumns.size())
        return std::nullopt;
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(ordered[i], Qt::CaseInsensitive) != 0)
            return std::nullopt;
    const int total = rowCount();
    std::vector<Row> starts;
    {
        std::unique_lock lock(m_mutex);
        m_progress.wait(lock, [&] { return !m_passRunning; });
        if (m_keys != Keys::Distinct || m_starts.size() != static_cast<size_t>(total / blockSize()))
            return std::nullopt;
        starts = m_starts;
    }
    // The block whose last key is the first not before the one sought.
    const auto bound = std::lower_bound(
        starts.begin(), starts.end(), values,
        [this](const Row& start, const Row& key) { return m_order.compare(start, key) < 0; });
    const int block = static_cast<int>(bound - starts.begin());
    const int end = std::min(total, (block + 1) * blockSize());
    for (int row = block * blockSize(); row < end; ++row) {
        Row key;
        for (const int column : m_keyColumns)
            key.push_back(value(row, column));
        if (m_order.compare(key, values) == 0)
            return row;
    }
    const bool plainNeighbours =
        (block == 0 || m_order.comparesLikeTheServer(starts[static_cast<size_t>(block - 1)])) &&
        (bound == starts.end() || m_order.comparesLikeTheServer(*bound));
    if (m_order.comparesLikeTheServer(values) && plainNeighbours)
        return -1;
    return std::nullopt;
}

void KeysetResultSet::takePass(const Pass& pass)
{
    {
        const std::lock_guard lock(m_mutex);
        m_starts = pass.starts;
        if (m_keys == Keys::Unknown || !pass.distinct)
            m_keys = pass.distinct ? Keys::Distinct : Keys::Repeated;
    }
    setRowCount(pass.count);
}

void KeysetResultSet::startBackgroundPass()
{
    m_passRunning = true;
    m_pass = std::thread([this] { passInBackground(); });
}

void KeysetResultSet::passInBackground()
{
    std::unique_ptr<Connection> connection;
    try {
        ConnectionParams params = m_source->params();
        params.createIfMissing = false;
        // Not a workstation of its own: the list of connected programs leaves it out.
        params.applicationName = QStringLiteral("BREX 32 row count");
        connection = Connection::open(params);
        {
            const std::lock_guard lock(m_mutex);
            if (m_stopping)
                throw Stopped();
            m_passConnection = connection.get();
        }
        passOverKeys(*connection);
    } catch (...) {
        // Stopped, or the pass failed: the blocks are read by position, the count when asked.
    }
    {
        const std::lock_guard lock(m_mutex);
        m_passConnection = nullptr;
        m_passRunning = false;
    }
    m_progress.notify_all();
}

void KeysetResultSet::passOverKeys(Connection& connection)
{
    const auto stopping = [this] {
        const std::lock_guard lock(m_mutex);
        return m_stopping;
    };
    Pass pass(m_order, blockSize());
    if (connection.backend() == Backend::Sqlite) {
        // The embedded store hands the keys over at little cost each.
        connection.forEachRow(m_order.keys(), [&](const Row& key) {
            const bool endsBlock = pass.add(key);
            if (!pass.distinct) {
                markRepeated();
                throw Stopped(); // the blocks are read by position; the count comes when asked
            }
            if (!endsBlock || pass.starts.size() % StartsPerBatch != 0)
                return;
            if (stopping())
                throw Stopped();
            {
                // Each start handed over has been seen to differ from the key after it.
                const std::lock_guard lock(m_mutex);
                m_starts.insert(m_starts.end(), pass.starts.begin() + m_starts.size(),
                                pass.starts.end() - 1);
            }
            m_progress.notify_all();
        });
        takePass(pass);
        return;
    }
    // A server counts first, which is quick, and then hands over only every block's last key.
    // The count is made known with the keys, as the embedded store's is: then the last screen is
    // read forwards from the key that starts it. Read backwards from the end of the result, a
    // filter whose rows lie far from that end makes the server walk past every row in between.
    const int total = connection.scalar(m_order.count()).toInt();
    if (stopping())
        return;
    const size_t keys = m_keyColumns.size();
    for (const Row& row : connection.rows(m_order.everyNthKey(blockSize(), total))) {
        const Row key(row.begin(), row.begin() + static_cast<qsizetype>(keys));
        const int number = row[keys].toInt();
        if (number % blockSize() == 0)
            pass.starts.push_back(key);
        if (number == total)
            pass.distinct = row[keys + 1].toInt() == total && !row[keys + 2].toBool();
    }
    pass.count = total;
    takePass(pass);
}

} // namespace db
