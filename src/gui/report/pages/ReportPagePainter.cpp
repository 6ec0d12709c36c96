#include "report/pages/ReportPagePainter.h"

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
    m_font.setPixelSize(9);
    m_painter.setFont(m_font);
    const QRectF page(QPointF(0, 0), QSizeF(m_device.width() / scale, m_device.height() / scale));
    const qreal band = m_pages == report::PageNumbers::None ? 0 : 18;
    m_area = page.adjusted(0, m_pages == report::PageNumbers::Top ? band : 0, 0,
                           m_pages == report::PageNumbers::Bottom ? -band : 0);
    int total = 0;
    for (const report::ReportColumn column : layout.columns)
        total += report::gridWidthTwips(column);
    m_widths.clear();
    for (const report::ReportColumn column : layout.columns)
        m_widths.push_back(m_area.width() * report::gridWidthTwips(column) / std::max(total, 1));
    m_page = 0;
    startPage();
}

void ReportPagePainter::startPage()
{
    if (m_page > 0)
        m_device.newPage();
    ++m_page;
    m_y = m_area.top();
    paintPageNumber();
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
    m_previous.clear(); // a new page repeats every value
}

void ReportPagePainter::paintPageNumber()
{
    if (m_pages == report::PageNumbers::None)
        return;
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
    qreal height = metrics.height();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const QRectF box =
            metrics.boundingRect(QRectF(0, 0, m_widths[static_cast<size_t>(i)] - 2 * Padding, 1e6),
                                 Qt::TextWordWrap, cells[i]);
        height = std::max(height, box.height());
    }
    return height + 2 * Padding;
}

void ReportPagePainter::paintCells(const QStringList& cells, bool bold)
{
    QFont font = m_font;
    font.setBold(bold);
    m_painter.setFont(font);
    const qreal height = std::min(rowHeight(cells), m_area.bottom() - m_y);
    qreal x = m_area.left();
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const qreal width = m_widths[static_cast<size_t>(i)];
        const QRectF cell(x, m_y, width, height);
        m_painter.drawRect(cell);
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

bool ReportPagePainter::merges(report::ReportColumn column) const
{
    return m_style == report::TableStyle::MergeTexts || column == report::ReportColumn::Country ||
           column == report::ReportColumn::Composition;
}

void ReportPagePainter::row(const report::ReportRow& row, const report::ReportRow*)
{
    if (m_layout.isSeparator(row)) {
        const qreal band = 4;
        if (m_y + band > m_area.bottom())
            startPage();
        m_painter.fillRect(QRectF(m_area.left(), m_y, m_area.width(), band), SeparatorBlue);
        m_y += band;
        m_previous.clear();
        return;
    }
    QStringList values;
    for (const report::ReportColumn column : m_layout.columns)
        values << m_layout.text(row, column).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList shown = values;
    if (!m_previous.isEmpty()) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (merges(m_layout.columns[static_cast<size_t>(i)]) && shown[i] == m_previous[i])
                shown[i].clear();
        }
    }
    if (m_y + rowHeight(shown) > m_area.bottom() && m_y > m_area.top()) {
        startPage();
        shown = values;
    }
    paintCells(shown, false);
    m_previous = values;
}

void ReportPagePainter::finish()
{
    m_painter.end();
}
