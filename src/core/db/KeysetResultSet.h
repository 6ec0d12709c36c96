#pragma once

#include "db/ConnectionParams.h"
#include "db/OrderKey.h"
#include "db/ResultSet.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <thread>

namespace db
{

class Connection;

// What a result read by key asks of its backend. It holds the backend's handle, so a result
// can outlive a moved connection.
class KeysetSource
{
public:
    virtual ~KeysetSource() = default;
    // All rows of a small statement, with the names of its columns when asked.
    virtual std::vector<ResultSet::Row> rows(const QString& sql, const QVariantList& params = {},
                                             QStringList* columns = nullptr) = 0;
    // Inside a transaction another connection would not see what it changed.
    virtual bool inTransaction() = 0;
    virtual const ConnectionParams& params() const = 0;
};

// A result ordered by columns that tell its rows apart (country and key), read in blocks by
// key: the first block is the statement with a LIMIT; any other block starts after the last
// row of the block before it. The keys that start the blocks and the row count come from one
// pass over the ordered keys: at once for a small result, for a large one on a connection of
// its own in the background, meanwhile blocks are read one after another, the last ones
// backwards from the end.
class KeysetResultSet : public ResultSet
{
public:
    // A result no larger than this is counted at once.
    static constexpr int CountedAtOnce = 10000;

    // Nullptr when the statement is not ordered by plain columns of its result (the caller
    // reads it some other way). Throws DbError when the statement fails.
    static std::unique_ptr<ResultSet> open(std::shared_ptr<KeysetSource> source, const QString& sql,
                                           int blockSize);
    ~KeysetResultSet() override;

    std::optional<int> rowOfOrderKey(const QStringList& columns, const Row& values) override;

protected:
    std::vector<Row> fetchBlock(int first, int count) override;
    void waitForRowCount() override;

private:
    enum class Keys { Unknown, Distinct, Repeated };
    struct Pass; // the keys of one pass over the result

    KeysetResultSet(std::shared_ptr<KeysetSource> source, OrderKey order, QStringList columns,
                    std::vector<int> keyColumns, int blockSize);
    Row keyOf(const Row& row) const;
    std::optional<Row> startOf(int block);
    // The block without the row after it, which was read to check that the key of its last
    // row does not repeat; that key then starts the next block.
    std::vector<Row> checked(int block, std::vector<Row> rows);
    void markRepeated();
    // Blocks the caller until the pass has the start of the block or has ended.
    std::optional<Row> waitForStartOf(int block);
    void takePass(const Pass& pass);
    void startBackgroundPass();
    void passInBackground();
    void passOverKeys(Connection& connection);
    bool usesPositions();

    std::shared_ptr<KeysetSource> m_source;
    OrderKey m_order;
    std::vector<int> m_keyColumns;
    std::map<int, Row> m_seenStarts; // block -> key of the row before it, from blocks read

    std::mutex m_mutex; // guards what the background pass shares
    std::condition_variable m_progress;
    std::vector<Row> m_starts; // [i]: key of the last row of block i, which block i + 1 follows
    Keys m_keys = Keys::Unknown;
    bool m_passRunning = false;
    bool m_stopping = false;
    Connection* m_passConnection = nullptr;
    std::thread m_pass;
};

} // namespace db
