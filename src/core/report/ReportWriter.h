#pragma once

#include "report/ReportColumn.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace report
{

// One row of a report: its values in the order of the report's columns; a NULL is invalid.
struct ReportRow {
    std::vector<QVariant> values;
};

// What a report is: its title (the caption of the window it came from) and its columns in the
// order the user chose them.
struct ReportLayout {
    QString title;
    ReportColumns columns;

    // The position of the column in a row, -1 when the report does not show it.
    int indexOf(ReportColumn column) const;
    bool shows(ReportColumn column) const { return indexOf(column) >= 0; }
    // The text of that column of the row; empty when not shown or NULL.
    QString text(const ReportRow& row, ReportColumn column) const;
    // A separator row ends a group of equivalents: a report with the country column shows a row
    // without country as the end of a group.
    bool isSeparator(const ReportRow& row) const;
};

// A format that writes a report row by row as the rows come from the server, so that no
// report is ever held whole. Each row is told with the one after it (null for the last),
// because a group ends where the next row differs.
class ReportWriter
{
public:
    virtual ~ReportWriter() = default;
    virtual void begin(const ReportLayout& layout) = 0;
    virtual void row(const ReportRow& row, const ReportRow* next) = 0;
    virtual void finish() = 0;
    // Where the bytes written turn from the older Central European code page to UTF-8: 0 for a
    // writer of UTF-8 alone, nullopt when everything went out in the code page.
    virtual std::optional<qint64> utf8Start() const { return 0; }
};

} // namespace report
