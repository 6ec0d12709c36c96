#pragma once

#include "report/ReportWriter.h"

#include <QChar>

class QIODevice;

namespace report
{

// The report as a web page in UTF-8: one table with a heading row of the captions and a row
// per report row, every value escaped, line breaks kept. A group of equivalents ends in an
// empty row across the table. Equal cells are never merged, so the page reads row by row.
class HtmlReportWriter : public ReportWriter
{
public:
    explicit HtmlReportWriter(QIODevice& out);
    void begin(const ReportLayout& layout) override;
    void row(const ReportRow& row, const ReportRow* next) override;
    void finish() override;

private:
    QIODevice& m_out;
    ReportLayout m_layout;
};

// The report as comma-separated values in UTF-8 for spreadsheets: a header row of the
// captions, a row per report row, CR LF line ends; a value holding the separator, a quote or a
// line break is quoted with its quotes doubled. The separator may be ";" for spreadsheets that
// write decimal commas.
class CsvReportWriter : public ReportWriter
{
public:
    CsvReportWriter(QIODevice& out, QChar separator = QLatin1Char(','));
    void begin(const ReportLayout& layout) override;
    void row(const ReportRow& row, const ReportRow* next) override;
    void finish() override {}

private:
    void writeRecord(const QStringList& fields);

    QIODevice& m_out;
    QChar m_separator;
    ReportLayout m_layout;
};

} // namespace report
