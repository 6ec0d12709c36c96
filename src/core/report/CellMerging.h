#pragma once

#include "report/ReportSettings.h"
#include "report/ReportWriter.h"

namespace report
{

// Whether the style merges equal neighbours in the column: every column when texts are merged;
// only the country and the composition when the groups of equivalents are set apart.
bool mergesColumn(TableStyle style, ReportColumn column);

// Whether the cell of the column in `lower` continues the cell above it in `upper`, the one rule
// of the grid, the printed pages and the web page: a column the style merges, the same text
// (an empty cell stands alone), and both rows of one country when the report shows countries,
// so that a run never crosses into the next country's rows.
bool continuesCell(const ReportLayout& layout, TableStyle style, ReportColumn column,
                   const ReportRow& upper, const ReportRow& lower);

} // namespace report
