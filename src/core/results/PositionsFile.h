#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace results
{

// Where a country's rows start in a table ordered by country.
struct CountryStart {
    QString code;    // three letters
    qint32 firstRow; // 0-based
};

// The running totals of the per-country counts: the first row of each country, countries in
// the order given (the order of the table's rows).
QList<CountryStart> countryStarts(const QList<QPair<QString, int>>& countsInRowOrder);

// A window's positions file "pozice{n}.tbl": one record of 7 bytes per country, its code in
// 3 characters and its first row as a 32-bit little-endian integer, records in row order. The
// window finds a record's row from here instead of reading every row before it.
class PositionsFile
{
public:
    explicit PositionsFile(QString path);

    // Replaces the file's records; false when the file could not be written (lookups still
    // work from memory).
    bool write(const QList<CountryStart>& starts);
    std::optional<qint32> firstRowOf(const QString& code) const;
    // The window is closing.
    void remove();

    const QString& path() const { return m_path; }

    // The bytes of one record.
    static QByteArray record(const CountryStart& start);

private:
    QString m_path;
    QList<CountryStart> m_starts;
};

} // namespace results
