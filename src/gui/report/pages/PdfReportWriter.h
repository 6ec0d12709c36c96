#pragma once

#include "report/pages/ReportPagePainter.h"

#include <QPdfWriter>

// The report as a PDF document of A4 pages, painted as the printer paints it.
class PdfReportWriter : public report::ReportWriter
{
public:
    PdfReportWriter(QIODevice& out, report::TableStyle style, report::PageNumbers pages);

    void begin(const report::ReportLayout& layout) override;
    void row(const report::ReportRow& row, const report::ReportRow* next) override;
    void finish() override;

private:
    QPdfWriter m_pdf;
    ReportPagePainter m_pages;
};
