/*
 * Writes the report as an HTML table or as CSV records, one report row at a time. HtmlReportWriter
 * holds rows in m_held while the next row may still continue one of their merged cells, because a
 * rowspan must be known when its first row is written; writeHeld() then emits them with their
 * spans. CsvReportWriter writes each row as one record and keeps no state beyond the layout. Both
 * expect begin(), row() for each row, then finish().
 */
#include "report/TableReportWriters.h"

#include "report/CellMerging.h"
#include "report/TextLines.h"

#include <QIODevice>

#include <algorithm>

namespace report
{
namespace
{

QString htmlCell(const QString& value)
{
    // Escaping comes before the join so the inserted <br> tags stay markup: "a<b\nc" becomes
    // "a&lt;b<br>c".
    return storedLines(value.toHtmlEscaped()).join(QStringLiteral("<br>"));
}

} // namespace

HtmlReportWriter::HtmlReportWriter(QIODevice& out, TableStyle style) : m_out(out), m_style(style) {}

bool HtmlReportWriter::continues(const ReportRow& upper, const ReportRow& lower,
                                 ReportColumn column) const
{
    // Designation cells never merge; other columns merge as continuesCell() decides for the chosen
    // style.
    return column != ReportColumn::Designation &&
           continuesCell(m_layout, m_style, column, upper, lower);
}

void HtmlReportWriter::begin(const ReportLayout& layout)
{
    m_layout = layout;
    QString head = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n"
                                  "<title>%1</title>\n<style>table{border-collapse:collapse}"
                                  "th,td{border:1px solid #000;padding:2px 6px;"
                                  "vertical-align:top}tr.separator td{background:#00f}</style>\n"
                                  "</head>\n<body>\n<table>\n<caption>%1</caption>\n<tr>")
                       .arg(layout.title.toHtmlEscaped());
    for (const ReportColumn column : layout.columns)
        head += QStringLiteral("<th>") + columnCaption(column).toHtmlEscaped() +
                QStringLiteral("</th>");
    m_out.write((head + QStringLiteral("</tr>\n")).toUtf8());
}

void HtmlReportWriter::row(const ReportRow& row, const ReportRow* next)
{
    if (m_layout.isSeparator(row)) {
        // Held rows are written before the separator row, so no span reaches across it.
        writeHeld();
        m_out.write(QStringLiteral("<tr class=\"separator\"><td colspan=\"%1\"></td></tr>\n")
                        .arg(m_layout.columns.size())
                        .toUtf8());
        return;
    }
    m_held.push_back(row);
    // Rows stay held only while the next row continues some cell of this one and fewer than
    // MaxRowSpan rows are held; the last row, which has no next, always releases them.
    const bool grows =
        next && m_held.size() < MaxRowSpan &&
        std::any_of(m_layout.columns.begin(), m_layout.columns.end(),
                    [&](ReportColumn column) { return continues(row, *next, column); });
    if (!grows)
        writeHeld();
}

void HtmlReportWriter::writeHeld()
{
    QString lines;
    for (size_t i = 0; i < m_held.size(); ++i) {
        lines += QStringLiteral("<tr>");
        for (const ReportColumn column : m_layout.columns) {
            // A cell continued from the row above is covered by that row's rowspan and is left out
            // here.
            if (i > 0 && continues(m_held[i - 1], m_held[i], column))
                continue; // covered by the cell above
            size_t span = 1;
            // Counts how far the cell continues downward: three held rows with the same country
            // put rowspan="3" on the first row and no country cell on the other two.
            while (i + span < m_held.size() &&
                   continues(m_held[i + span - 1], m_held[i + span], column))
                ++span;
            lines +=
                span > 1 ? QStringLiteral("<td rowspan=\"%1\">").arg(span) : QStringLiteral("<td>");
            lines += htmlCell(m_layout.text(m_held[i], column)) + QStringLiteral("</td>");
        }
        lines += QStringLiteral("</tr>\n");
    }
    m_held.clear();
    m_out.write(lines.toUtf8());
}

void HtmlReportWriter::finish()
{
    writeHeld();
    m_out.write("</table>\n</body>\n</html>\n");
}

CsvReportWriter::CsvReportWriter(QIODevice& out, QChar separator)
    : m_out(out), m_separator(separator)
{
}

void CsvReportWriter::writeRecord(const QStringList& fields)
{
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QString& field = fields[i];
        if (i > 0)
            record += m_separator;
        // A field is quoted only when it holds the separator, a quote or a line break; with ";" as
        // the separator, "1,5" stays unquoted.
        const bool quoted = field.contains(m_separator) || field.contains(QLatin1Char('"')) ||
                            field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
        if (!quoted) {
            record += field;
            continue;
        }
        // Line ends inside a quoted field become CR LF, and a final line end is dropped, so
        // "a\nb\n" is written as "a\r\nb" within quotes.
        QString inner = storedLines(field).join(QStringLiteral("\r\n"));
        inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        record += QLatin1Char('"') + inner + QLatin1Char('"');
    }
    m_out.write((record + QStringLiteral("\r\n")).toUtf8());
}

void CsvReportWriter::begin(const ReportLayout& layout)
{
    QStringList captions;
    for (const ReportColumn column : layout.columns)
        captions << columnCaption(column);
    m_layout = layout;
    // The byte-order mark tells a spreadsheet the file is UTF-8; without it Czech letters open
    // as the letters of the system's older code page.
    m_out.write("\xEF\xBB\xBF");
    writeRecord(captions);
}

void CsvReportWriter::row(const ReportRow& row, const ReportRow*)
{
    QStringList fields;
    for (const ReportColumn column : m_layout.columns)
        fields << m_layout.text(row, column);
    writeRecord(fields);
}

} // namespace report
