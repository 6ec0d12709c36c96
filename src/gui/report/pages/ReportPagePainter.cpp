/*
 * Paints report rows as a table on a paged device, measuring everything in points. begin must come
 * first: it opens the painter, scales device units to points, reserves the page-number band and
 * shares the width among the columns; row then paints one row at a time and starts a new page when
 * a row does not fit; finish ends the painter. m_previous holds the row above, so equal cells can
 * be merged with it. It is cleared at each new page and after a separator band.
 */
#include "report/pages/ReportPagePainter.h"

#include "report/CellMerging.h"

#include <QPagedPaintDevice>

namespace
{

constexpr qreal Padding = 2; // points between a cell's text and its lines
const QColor SeparatorBlue(0, 0, 255);

} // namespace

ReportPagePainter::ReportPagePainter(QPagedPaintDevice& device, report::TableStyle style,
                                     report::PageNumbers pages)
    : m_device(device), m_style(style), m_pages(pages)
{
}

void ReportPagePainter::begin(const report::ReportLayout& layout)
{
    m_layout = layout;
    m_painter.begin(&m_device);
    // Sizes in points, whatever the resolution of the device.
    const qreal scale = m_device.logicalDpiX() / 72.0;
    m_painter.scale(scale, scale);
    // The painter counts in points, so the fonts are sized in its units.
    m_font = QFont(QStringLiteral("Serif"));
    // With the painter scaled, 9 pixels here are 9 points on paper.
    m_font.setPixelSize(9);
    m_painter.setFont(m_font);
    // The device's width and height are those of the area inside its margins, turned into points.
    const QRectF page(QPointF(0, 0), QSizeF(m_device.width() / scale, m_device.height() / scale));
    const qreal band = m_pages == report::PageNumbers::None ? 0 : 18;
    // Top moves the area's top down by the 18-point band, Bottom moves its bottom up by the same;
    // None leaves the whole page.
    m_area = page.adjusted(0, m_pages == report::PageNumbers::Top ? band : 0, 0,
                           m_pages == report::PageNumbers::Bottom ? -band : 0);
    int total = 0;
    for (const report::ReportColumn column : layout.columns)
        total += report::gridWidthTwips(column);
    m_widths.clear();
    // Widths are shared in proportion to the grid widths: columns of 1000 and 3000 twips on a
    // 510-point area get 127.5 and 382.5. max(total, 1) keeps a layout with no columns from
    // dividing by zero.
    for (const report::ReportColumn column : layout.columns)
        m_widths.push_back(m_area.width() * report::gridWidthTwips(column) / std::max(total, 1));
    m_page = 0;
    startPage();
}

void ReportPagePainter::startPage()
{
    // The first page exists once painting begins, so a new page is asked for only from the second
    // page on.
    if (m_page > 0)
        m_device.newPage();
    ++m_page;
    m_y = m_area.top();
    paintPageNumber();
    // Only the first page carries the title: red, bold, underlined, wrapped to the area's width
    // and followed by 8 points of space.
    if (m_page == 1) {
        QFont title = m_font;
        title.setPixelSize(13);
        title.setBold(true);
        title.setUnderline(true);
        m_painter.setFont(title);
        m_painter.setPen(Qt::red);
        const QRectF box = m_painter.boundingRect(QRectF(m_area.left(), m_y, m_area.width(), 1e6),
                                                  Qt::TextWordWrap, m_layout.title);
        m_painter.drawText(box, Qt::TextWordWrap, m_layout.title);
        m_painter.setPen(Qt::black);
        m_painter.setFont(m_font);
        m_y = box.bottom() + 8;
    }
    paintHeading();
    m_previous.reset(); // a new page repeats every value
}

void ReportPagePainter::paintPageNumber()
{
    if (m_pages == report::PageNumbers::None)
        return;
    // With Top the band lies above the area, starting at 0. With Bottom it lies under the area's
    // bottom. Its 18 points match the room begin reserved.
    const QRectF band(m_area.left(), m_pages == report::PageNumbers::Top ? 0 : m_area.bottom(),
                      m_area.width(), 18);
    m_painter.drawText(band, Qt::AlignCenter, QStringLiteral("- %1 -").arg(m_page));
}

void ReportPagePainter::paintHeading()
{
    QStringList captions;
    for (const report::ReportColumn column : m_layout.columns)
        captions << report::columnCaption(column);
    paintCells(captions, true);
}

qreal ReportPagePainter::rowHeight(const QStringList& cells) const
{
    const QFontMetricsF metrics(m_font, &m_device);
    // A row is at least one line high; otherwise it is as tall as its tallest wrapped cell, plus
    // padding above and below.
    qreal height = metrics.height();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QRectF box =
            metrics.boundingRect(QRectF(0, 0, m_widths[static_cast<size_t>(i)] - 2 * Padding, 1e6),
                                 Qt::TextWordWrap, cells[i]);
        height = std::max(height, box.height());
    }
    return height + 2 * Padding;
}

void ReportPagePainter::paintCells(const QStringList& cells, bool bold,
                                   const std::vector<bool>& mergedAbove,
                                   const std::vector<bool>& mergedBelow)
{
    QFont font = m_font;
    font.setBold(bold);
    m_painter.setFont(font);
    // The height is cut to the room left on the page, so a row taller than a page is clipped at
    // the area's bottom rather than painted past it.
    const qreal height = std::min(rowHeight(cells), m_area.bottom() - m_y);
    qreal x = m_area.left();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const qreal width = m_widths[static_cast<size_t>(i)];
        const QRectF cell(x, m_y, width, height);
        // A cell merged with the one above it has no line between them.
        if (mergedAbove.empty() || !mergedAbove[static_cast<size_t>(i)])
            m_painter.drawLine(cell.topLeft(), cell.topRight());
        m_painter.drawLine(cell.topLeft(), cell.bottomLeft());
        m_painter.drawLine(cell.topRight(), cell.bottomRight());
        if (mergedBelow.empty() || !mergedBelow[static_cast<size_t>(i)])
            m_painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        // Only the Composition column is aligned left; every other column is centred.
        const bool centred =
            m_layout.columns[static_cast<size_t>(i)] != report::ReportColumn::Composition;
        m_painter.drawText(cell.adjusted(Padding, Padding, -Padding, -Padding),
                           Qt::TextWordWrap | (centred ? Qt::AlignHCenter : Qt::AlignLeft),
                           cells[i]);
        x += width;
    }
    m_painter.setFont(m_font);
    m_y += height;
}

bool ReportPagePainter::continues(const report::ReportRow& upper, const report::ReportRow& lower,
                                  qsizetype column) const
{
    return report::continuesCell(m_layout, m_style, m_layout.columns[static_cast<size_t>(column)],
                                 upper, lower);
}

void ReportPagePainter::row(const report::ReportRow& row, const report::ReportRow* next)
{
    // A separator is a 4-point blue band. It begins a new page when it does not fit. Clearing
    // m_previous makes the row after it show all its values.
    if (m_layout.isSeparator(row)) {
        const qreal band = 4;
        if (m_y + band > m_area.bottom())
            startPage();
        m_painter.fillRect(QRectF(m_area.left(), m_y, m_area.width(), band), SeparatorBlue);
        m_y += band;
        m_previous.reset();
        return;
    }
    QStringList values;
    for (const report::ReportColumn column : m_layout.columns)
        values << m_layout.text(row, column).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList shown = values;
    std::vector<bool> mergedAbove(values.size(), false);
    if (m_previous) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            // A cell that continues the one above is painted empty and without its top line.
            if (continues(*m_previous, row, i)) {
                shown[i].clear();
                mergedAbove[static_cast<size_t>(i)] = true;
            }
        }
    }
    // A row that does not fit moves to a new page only when the page already holds something.
    // Since the new page repeats every value, the shown texts and the top lines are restored.
    if (m_y + rowHeight(shown) > m_area.bottom() && m_y > m_area.top()) {
        // The page closes the cells left open for this row.
        m_painter.drawLine(QPointF(m_area.left(), m_y), QPointF(m_area.right(), m_y));
        startPage();
        shown = values;
        mergedAbove.assign(values.size(), false);
    }
    // The cells the next row continues are left open at the bottom.
    std::vector<bool> mergedBelow(values.size(), false);
    // For the last row next is null, so every bottom line is drawn.
    if (next) {
        for (size_t i = 0; i < mergedBelow.size(); ++i)
            mergedBelow[i] = continues(row, *next, static_cast<qsizetype>(i));
    }
    paintCells(shown, false, mergedAbove, mergedBelow);
    // Kept so the next row can tell which of its cells continue this one.
    m_previous = row;
}

void ReportPagePainter::finish()
{
    m_painter.end();
}
