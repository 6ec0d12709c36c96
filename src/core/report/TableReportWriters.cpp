#include "report/TableReportWriters.h"

#include "report/TextLines.h"

#include <QIODevice>

namespace report
{
namespace
{

QString htmlCell(const QString& value)
{
    return storedLines(value.toHtmlEscaped()).join(QStringLiteral("<br>"));
}

} // namespace

HtmlReportWriter::HtmlReportWriter(QIODevice& out) : m_out(out) {}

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

void HtmlReportWriter::row(const ReportRow& row, const ReportRow*)
{
    QString line;
    if (m_layout.isSeparator(row)) {
        line = QStringLiteral("<tr class=\"separator\"><td colspan=\"%1\"></td></tr>\n")
                   .arg(m_layout.columns.size());
    } else {
        line = QStringLiteral("<tr>");
        for (const ReportColumn column : m_layout.columns)
            line += QStringLiteral("<td>") + htmlCell(m_layout.text(row, column)) +
                    QStringLiteral("</td>");
        line += QStringLiteral("</tr>\n");
    }
    m_out.write(line.toUtf8());
}

void HtmlReportWriter::finish()
{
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
        const bool quoted = field.contains(m_separator) || field.contains(QLatin1Char('"')) ||
                            field.contains(QLatin1Char('\n')) || field.contains(QLatin1Char('\r'));
        if (!quoted) {
            record += field;
            continue;
        }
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
