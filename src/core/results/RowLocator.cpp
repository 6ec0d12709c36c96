/*
 * Finds the row of a record by its `key_int` value, returning -1 when it is absent. rowOfKey first
 * tries the ordered lookup by country and key. When that fails, it scans from the country's first
 * row until another country begins. rowOfKeyFrom scans forward to the end.
 */
#include "results/RowLocator.h"

#include "db/ResultSet.h"

#include <algorithm>

namespace results
{
namespace
{

// Trimmed and case-insensitive, so "cze " matches "CZE".
bool sameCountry(const QVariant& value, const QString& country)
{
    return value.toString().trimmed().compare(country.trimmed(), Qt::CaseInsensitive) == 0;
}

} // namespace

int rowOfKey(db::ResultSet& rows, qint64 key, const QString& country,
             const std::function<int()>& countryFirstRow)
{
    const int keyColumn = rows.columnIndex(QStringLiteral("key_int"));
    const int countryColumn = rows.columnIndex(QStringLiteral("zeme"));
    if (keyColumn < 0)
        return -1;
    // Without a country column there is no country order to rely on, so the plain scan from row 0
    // is used.
    if (countryColumn < 0)
        return rowOfKeyFrom(rows, key, 0);
    if (const auto row =
            rows.rowOfOrderKey({QStringLiteral("zeme"), QStringLiteral("key_int")}, {country, key}))
        return *row;
    // countryFirstRow is called only after the ordered lookup failed; a negative answer is clamped
    // to 0.
    for (int row = std::max(0, countryFirstRow()); rows.hasRow(row); ++row) {
        // Rows are ordered by country, so the first row of another country ends the search.
        if (!sameCountry(rows.value(row, countryColumn), country))
            return -1;
        if (rows.value(row, keyColumn).toLongLong() == key)
            return row;
    }
    return -1;
}

int rowOfKeyFrom(db::ResultSet& rows, qint64 key, int firstRow)
{
    const int keyColumn = rows.columnIndex(QStringLiteral("key_int"));
    if (keyColumn < 0)
        return -1;
    for (int row = std::max(0, firstRow); rows.hasRow(row); ++row) {
        if (rows.value(row, keyColumn).toLongLong() == key)
            return row;
    }
    return -1;
}

} // namespace results
