/*
 * Decides whether a cell joins the run of equal cells above it, from the table style, the shown
 * columns and the texts of the two rows.
 */
#include "report/CellMerging.h"

namespace report
{

bool mergesColumn(TableStyle style, ReportColumn column)
{
    return style == TableStyle::MergeTexts || column == ReportColumn::Country ||
           column == ReportColumn::Composition;
}

bool continuesCell(const ReportLayout& layout, TableStyle style, ReportColumn column,
                   const ReportRow& upper, const ReportRow& lower)
{
    if (!mergesColumn(style, column) || !layout.shows(column))
        return false;
    const QString text = layout.text(lower, column);
    if (text.trimmed().isEmpty() || text != layout.text(upper, column))
        return false;
    // The country column needs no check against itself. Without a country column, both country
    // texts are empty and equal, so the check passes.
    return column == ReportColumn::Country ||
           layout.text(upper, ReportColumn::Country) == layout.text(lower, ReportColumn::Country);
}

} // namespace report
