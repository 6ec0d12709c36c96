#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace report
{

// The four columns a report can show, in the order the window lists them. A report shows
// those the user checked, in the order they were checked.
enum class ReportColumn { Country, Standard, Designation, Composition };

using ReportColumns = std::vector<ReportColumn>;

const ReportColumns& allReportColumns();
// What a stored layout names the column by: the same in every language.
QString columnKey(ReportColumn column);
std::optional<ReportColumn> columnOfKey(const QString& key);
// The caption in the current language (texts 232, 293, 235, 110).
QString columnCaption(ReportColumn column);
// The column of the handed-over object; the composition in the data language jazykData.
QString dataColumn(ReportColumn column, const QString& jazykData);
// The width of the column in the window's grid, in twips.
int gridWidthTwips(ReportColumn column);

} // namespace report
