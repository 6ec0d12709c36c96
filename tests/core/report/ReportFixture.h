#pragma once

#include "report/ReportWriter.h"

#include <QBuffer>
#include <QByteArray>
#include <QStringList>

#include <initializer_list>
#include <vector>

// Reports written from rows given in the test, as the rows would come from the server.
namespace reporttest
{

using report::ReportColumn;

inline const QVariant Null{};

// A row of values in the report's column order; Null where the server has NULL.
inline report::ReportRow row(std::initializer_list<QVariant> values)
{
    return report::ReportRow{std::vector<QVariant>(values)};
}

// The rows through the writer, each told with the one after it.
inline void writeRows(report::ReportWriter& writer, const report::ReportLayout& layout,
                      const std::vector<report::ReportRow>& rows)
{
    writer.begin(layout);
    for (size_t i = 0; i < rows.size(); ++i)
        writer.row(rows[i], i + 1 < rows.size() ? &rows[i + 1] : nullptr);
    writer.finish();
}

// The output of the writer for the rows.
template <typename Writer, typename... Extra>
QByteArray written(const report::ReportLayout& layout, const std::vector<report::ReportRow>& rows,
                   Extra... extra)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    Writer writer(out, extra...);
    writeRows(writer, layout, rows);
    return out.data();
}

// The lines of a text report, without their CR LF ends.
inline QStringList textLines(const QByteArray& text)
{
    QStringList lines = QString::fromUtf8(text).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace reporttest
