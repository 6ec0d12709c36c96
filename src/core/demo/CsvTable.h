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
    // Throws std::runtime_error when the file cannot be read.
    static CsvTable read(const QString& path);
    static CsvTable parse(const QString& text);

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
