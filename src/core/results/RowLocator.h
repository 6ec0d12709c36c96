#pragma once

#include <QString>

#include <functional>

namespace db
{
class ResultSet;
}

namespace results
{

// Where a record stands in a result ordered by country first: the scan starts at the first row
// of the record's country and ends with that country, so finding a record reads the rows of one
// country at most, never the whole result. Returns -1 when the record is not there.
// A result read by country and key finds the row by its key at once; the first row of the
// country is asked for only when it does not.
int rowOfKey(db::ResultSet& rows, qint64 key, const QString& country,
             const std::function<int()>& countryFirstRow);

// The scan from a row to the end of the result, for a result in no country order.
int rowOfKeyFrom(db::ResultSet& rows, qint64 key, int firstRow = 0);

} // namespace results
