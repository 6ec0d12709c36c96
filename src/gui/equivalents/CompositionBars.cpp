/*
 * Paints a legend of two colour swatches with their texts, then one row per element: the symbol in
 * a label column and up to two bars, with the source bar above the found bar. barRect() holds all
 * of the bar geometry, so the paint loop and any caller asking where a bar lies agree. Each
 * element has its own scale, 10% above its largest limit, so bar lengths compare within a row but
 * not across rows.
 */
#include "equivalents/CompositionBars.h"

#include "app/TextTable.h"

#include <QPainter>

#include <algorithm>

namespace
{

constexpr int Margin = 4;
// A range of one value is drawn this wide, so that it shows.
constexpr int MarkWidth = 3;

// For example, limits up to 2.0 give a scale of 2.2, so the longest bar ends short of the right
// edge. With all four limits at 0 the scale is 1, which avoids a division by zero.
double scaleOf(const CompositionBars::Element& e)
{
    const double top = std::max({e.sourceMinimum, e.sourceMaximum, e.foundMinimum, e.foundMaximum});
    return top > 0 ? top * 1.1 : 1.0;
}

} // namespace

CompositionBars::CompositionBars(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picPorovnani"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void CompositionBars::setElements(std::vector<Element> elements)
{
    m_elements = std::move(elements);
    updateGeometry();
    update();
}

QColor CompositionBars::colour(Bar bar)
{
    return bar == Bar::Source ? QColor(0, 0, 192) : QColor(224, 96, 0);
}

int CompositionBars::rowHeight() const
{
    return fontMetrics().height() + 2 * Margin;
}

int CompositionBars::labelWidth() const
{
    return fontMetrics().horizontalAdvance(QStringLiteral("Mn ")) + Margin;
}

QSize CompositionBars::sizeHint() const
{
    const int legend = fontMetrics().height() + Margin;
    // The height holds the legend line plus one rowHeight per element. The width of 240 is only a
    // preference, and the Expanding policy lets the widget grow wider.
    return {240, legend + static_cast<int>(m_elements.size()) * rowHeight() + Margin};
}

QSize CompositionBars::minimumSizeHint() const
{
    return {120, fontMetrics().height() * 2};
}

QRect CompositionBars::barRect(int element, Bar bar) const
{
    if (element < 0 || element >= static_cast<int>(m_elements.size()))
        return {};
    const Element& e = m_elements[static_cast<size_t>(element)];
    const double low = bar == Bar::Source ? e.sourceMinimum : e.foundMinimum;
    const double high = bar == Bar::Source ? e.sourceMaximum : e.foundMaximum;
    // Neither limit is given for this grade, so there is no bar to draw.
    if (low == 0 && high == 0)
        return {};
    const int left = labelWidth();
    const int width = std::max(1, this->width() - left - Margin);
    const double scale = scaleOf(e);
    // For example, with a width of 200, a scale of 2.2 and limits 0.4 to 1.1, x1 is left + 36 and
    // x2 is left + 100, so the bar is 64 pixels wide.
    const int x1 = left + static_cast<int>(low / scale * width);
    // Without a maximum the bar starts and ends at the minimum and widens to MarkWidth below.
    const int x2 = high > 0 ? left + static_cast<int>(high / scale * width) : x1;
    // The row, less its margin, is split into two bars each half high, with one pixel between
    // them: the source bar on top, the found bar below.
    const int half = (rowHeight() - Margin) / 2 - 1;
    // This row top matches the one the paint loop uses for the element's label.
    const int top = fontMetrics().height() + Margin + element * rowHeight() +
                    (bar == Bar::Source ? 0 : half + 1);
    return QRect(x1, top, std::max(MarkWidth, x2 - x1), half);
}

void CompositionBars::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The widget paints all of its own pixels, starting with the palette's base colour.
    painter.fillRect(rect(), palette().base());
    const int line = fontMetrics().height();
    int x = Margin;
    for (const auto& [bar, text] :
         {std::pair{Bar::Source, app::txt(2556)}, std::pair{Bar::Found, app::txt(2557)}}) {
        painter.fillRect(QRect(x, Margin, line, line - 4), colour(bar));
        x += line + Margin;
        painter.setPen(palette().text().color());
        painter.drawText(QPoint(x, line), text);
        // Moves past the text and a three-margin gap before the next swatch.
        x += fontMetrics().horizontalAdvance(text) + 3 * Margin;
    }
    for (int i = 0; i < static_cast<int>(m_elements.size()); ++i) {
        const int top = line + Margin + i * rowHeight();
        painter.setPen(palette().text().color());
        painter.drawText(QRect(0, top, labelWidth(), rowHeight() - Margin),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         m_elements[static_cast<size_t>(i)].symbol);
        for (const Bar bar : {Bar::Source, Bar::Found}) {
            const QRect r = barRect(i, bar);
            // Empty rectangles come from ranges with no given limits and are skipped.
            if (!r.isEmpty())
                painter.fillRect(r, colour(bar));
        }
    }
}
