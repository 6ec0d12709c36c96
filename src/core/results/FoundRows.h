#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace db
{
class ResultSet;
}

namespace results
{

// One record a find found.
struct FoundRecord {
    qint64 key = 0;
    QString country;
};

// The rows a find matched (`FindSet`), in the order the window shows its rows, and the one to
// go to next. Going on from the last found row starts again at the first.
class FoundRows
{
public:
    FoundRows();
    ~FoundRows();

    void open(std::unique_ptr<db::ResultSet> rows);
    void close();
    bool isOpen() const { return m_rows != nullptr; }
    int count() const;
    // 0-based position of the record takeNext gives.
    int position() const { return m_position; }

    // The record at the position; the position moves to the next found row, or back to the
    // first after the last. Nothing when no find is open.
    std::optional<FoundRecord> takeNext();

private:
    std::unique_ptr<db::ResultSet> m_rows;
    int m_position = 0;
};

} // namespace results
