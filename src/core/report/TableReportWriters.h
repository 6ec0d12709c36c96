#pragma once

#include "report/ReportSettings.h"
#include "report/ReportWriter.h"

#include <QChar>

class QIODevice;

namespace report
{

// The report as a web page in UTF-8: one table with a heading row of the captions and a row
// per report row, every value escaped, line breaks kept. Equal cells merge into one spanning
// their rows as in the grid, except the designations: each row names its grade. A group of
// equivalents ends in an empty row across the table.
class HtmlReportWriter : public ReportWriter
{
public:
    // A merged cell spans at most this many rows, so that only so many rows are ever held back.
    static constexpr size_t MaxRowSpan = 1000;

    explicit HtmlReportWriter(QIODevice& out, TableStyle style = TableStyle::MergeTexts);
    void begin(const ReportLayout& layout) override;
    void row(const ReportRow& row, const ReportRow* next) override;
    void finish() override;

private:
    bool continues(const ReportRow& upper, const ReportRow& lower, ReportColumn column) const;
    // Writes the rows held back, each merged cell once with the number of rows it spans.
    void writeHeld();

    QIODevice& m_out;
    TableStyle m_style;
    ReportLayout m_layout;
    std::vector<ReportRow> m_held; // rows whose merged cells the next row may still continue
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
