#pragma once

#include "report/ReportSettings.h"
#include "report/ReportWriter.h"

#include <QFont>
#include <QPainter>

#include <optional>

#include <QMarginsF>

class QPagedPaintDevice;

// The margins of every report page, printed or written as PDF, in millimetres: room that any
// printer can print in and that a binder leaves free.
inline constexpr QMarginsF ReportPageMargins(15, 15, 15, 15);

// The report painted on pages, for the printer, the preview and PDF alike: the title on the
// first page, the captions at the top of every page, a row of cells per report row (a value
// wider than its cell wraps), the page number between two dashes at the top or the bottom.
// Equal cells of consecutive rows are written once, as the grid merges them; groups of
// equivalents end in a blue band. Rows are painted as they come, page after page.
class ReportPagePainter : public report::ReportWriter
{
public:
    ReportPagePainter(QPagedPaintDevice& device, report::TableStyle style,
                      report::PageNumbers pages);

    void begin(const report::ReportLayout& layout) override;
    void row(const report::ReportRow& row, const report::ReportRow* next) override;
    void finish() override;

    int pagesPainted() const { return m_page; }

private:
    void startPage();
    void paintHeading();
    void paintPageNumber();
    qreal rowHeight(const QStringList& cells) const;
    // mergedAbove, mergedBelow: the cells that continue the cell above them, or that the cell
    // below continues (none for the heading).
    void paintCells(const QStringList& cells, bool bold, const std::vector<bool>& mergedAbove = {},
                    const std::vector<bool>& mergedBelow = {});
    bool continues(const report::ReportRow& upper, const report::ReportRow& lower,
                   qsizetype column) const;

    QPagedPaintDevice& m_device;
    report::TableStyle m_style;
    report::PageNumbers m_pages;
    QPainter m_painter;
    QFont m_font;
    report::ReportLayout m_layout;
    std::vector<qreal> m_widths;
    QRectF m_area; // the page without its margins and the band of the page number
    qreal m_y = 0;
    int m_page = 0;
    std::optional<report::ReportRow> m_previous; // the row above on this page
};
