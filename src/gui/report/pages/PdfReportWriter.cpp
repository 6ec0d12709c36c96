/*
 * Writes the report as a PDF to the given device by passing begin, row and finish straight to a
 * ReportPagePainter that paints on this object's own QPdfWriter; begin also sets the document
 * title.
 */
#include "report/pages/PdfReportWriter.h"

#include <QPageLayout>
#include <QPageSize>

PdfReportWriter::PdfReportWriter(QIODevice& out, report::TableStyle style,
                                 report::PageNumbers pages)
    : m_pdf(&out), m_pages(m_pdf, style, pages)
{
    // The writer is declared before the painter in the header, so it exists by the time m_pages is
    // built on it; the page layout is set here, before begin.
    m_pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                    ReportPageMargins, QPageLayout::Millimeter));
    m_pdf.setResolution(300);
    m_pdf.setCreator(QStringLiteral("BREX 32"));
}

void PdfReportWriter::begin(const report::ReportLayout& layout)
{
    m_pdf.setTitle(layout.title);
    m_pages.begin(layout);
}

void PdfReportWriter::row(const report::ReportRow& row, const report::ReportRow* next)
{
    m_pages.row(row, next);
}

void PdfReportWriter::finish()
{
    m_pages.finish();
}
