#pragma once

#include "report/ReportColumn.h"

#include <QString>

#include <optional>

namespace report
{

// How the grid shows equal neighbours: merged in every column, or the groups of equivalents set
// apart (only the composition and the country merge, separator rows drawn blue).
enum class TableStyle { MergeTexts, HighlightSeparation };
// Where the printed pages carry their number.
enum class PageNumbers { None, Top, Bottom };

// What a stored report layout holds. Columns are stored by key, so a layout stored in one
// language loads in another; the file's own name does not matter.
struct ReportSettings {
    ReportColumns columns;
    TableStyle style = TableStyle::MergeTexts;
    PageNumbers pages = PageNumbers::None;
};

// Throws std::runtime_error when the file cannot be written.
void saveReportSettings(const QString& path, const ReportSettings& settings);
// nullopt when the file holds no report layout; unknown column keys are left out.
std::optional<ReportSettings> loadReportSettings(const QString& path);

} // namespace report
