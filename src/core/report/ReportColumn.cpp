/*
 * Keeps one rule per column: its stored key, its caption text number and its grid width. Lookups
 * index the rule table by the column's enum value. The key also names the database column; for the
 * composition it is prefixed with the data language.
 */
#include "report/ReportColumn.h"

#include "app/TextTable.h"

#include <array>

namespace report
{
namespace
{

struct ColumnRule {
    ReportColumn column;
    const char* key;
    int caption;
    int widthTwips;
};

// Looked up by enum value, so the entries must stay in the order of ReportColumn.
constexpr std::array<ColumnRule, 4> Rules{{
    {ReportColumn::Country, "zeme", 232, 450},
    {ReportColumn::Standard, "norma", 293, 2000},
    {ReportColumn::Designation, "znacka", 235, 1800},
    {ReportColumn::Composition, "poznamka", 110, 4600},
}};

const ColumnRule& rule(ReportColumn column)
{
    return Rules[static_cast<size_t>(column)];
}

} // namespace

const ReportColumns& allReportColumns()
{
    static const ReportColumns all{ReportColumn::Country, ReportColumn::Standard,
                                   ReportColumn::Designation, ReportColumn::Composition};
    return all;
}

QString columnKey(ReportColumn column)
{
    return QLatin1String(rule(column).key);
}

std::optional<ReportColumn> columnOfKey(const QString& key)
{
    for (const ColumnRule& r : Rules) {
        // Case is ignored, so a layout edited by hand with other capitals still loads; an unknown
        // key gives nullopt.
        if (key.compare(QLatin1String(r.key), Qt::CaseInsensitive) == 0)
            return r.column;
    }
    return std::nullopt;
}

QString columnCaption(ReportColumn column)
{
    return app::txt(rule(column).caption);
}

QString dataColumn(ReportColumn column, const QString& jazykData)
{
    return column == ReportColumn::Composition ? jazykData + columnKey(column) : columnKey(column);
}

int gridWidthTwips(ReportColumn column)
{
    return rule(column).widthTwips;
}

} // namespace report
