#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace demo
{

// A comma-separated file with a header row, fields quoted with '"' where they hold a comma,
// a quote or a line break. Read whole: the fact files are small.
class CsvTable
{
public:
    // Throws std::runtime_error when the file cannot be read or a quoted field is never closed
    // (the message names the file and the line where the quote opened).
    static CsvTable read(const QString& path);
    // source names the text in messages ("grades.csv line 12: …").
    static CsvTable parse(const QString& text, const QString& source = QString());

    int rowCount() const { return static_cast<int>(m_rows.size()); }
    const QStringList& columns() const { return m_columns; }
    bool hasColumn(const QString& column) const { return m_index.contains(column); }
    // The field of a row; throws std::runtime_error for a column the file does not have.
    QString value(int row, const QString& column) const;

private:
    QStringList m_columns;
    QHash<QString, int> m_index;
    std::vector<QStringList> m_rows;
};

} // namespace demo
