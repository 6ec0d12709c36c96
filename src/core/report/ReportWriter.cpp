/*
 * Finds a column's value in a row by the column's position in the layout.
 */
#include "report/ReportWriter.h"

#include <algorithm>

namespace report
{

int ReportLayout::indexOf(ReportColumn column) const
{
    const auto found = std::find(columns.begin(), columns.end(), column);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

QString ReportLayout::text(const ReportRow& row, ReportColumn column) const
{
    const int index = indexOf(column);
    // A row shorter than the layout gives empty text instead of reading past its values.
    if (index < 0 || index >= static_cast<int>(row.values.size()))
        return {};
    return row.values[static_cast<size_t>(index)].toString();
}

bool ReportLayout::isSeparator(const ReportRow& row) const
{
    return shows(ReportColumn::Country) && text(row, ReportColumn::Country).trimmed().isEmpty();
}

} // namespace report
