/*
 * Draws a captioned group frame: a dark border with a light one inside it, its top line broken
 * around a caption set left, right or centred, and contents margins that keep child widgets inside
 * the border and below the caption. The margins are set again when the caption or the font
 * changes. A left click released inside the frame and a left double click are raised as signals.
 */
#include "controls/TFrame.h"

#include "controls/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace controls
{

namespace
{

constexpr int CaptionOffsetTwips = 400;
constexpr int BorderInsetTwips = 90;
// The light line runs one pixel (at 96 dpi) inside the dark one.
constexpr int LineSpacingTwips = 15;
// Room between the caption and the broken border line on either side.
constexpr int CaptionGapTwips = 60;

} // namespace

TFrame::TFrame(QWidget* parent) : QWidget(parent)
{
    updateMargins();
}

void TFrame::setCaption(const QString& caption)
{
    m_caption = caption;
    updateMargins();
    update();
}

bool TFrame::setAlignment(int alignment)
{
    // Only CaptionLeft through CaptionCentre are accepted; anything else returns false and keeps
    // the alignment.
    if (alignment < CaptionLeft || alignment > CaptionCentre)
        return false;
    m_alignment = alignment;
    update();
    return true;
}

void TFrame::setBackStyle(int style)
{
    // Any value but 1 becomes 0, under which paintEvent fills nothing.
    m_backStyle = style == 1 ? 1 : 0;
    update();
}

void TFrame::setForeColor(const QColor& colour)
{
    m_foreColor = colour;
    update();
}

void TFrame::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    update();
}

int TFrame::borderInset() const
{
    return twips(*this, BorderInsetTwips);
}

// The top border runs through the middle of the caption.
int TFrame::captionLine() const
{
    // Without a caption the top line sits at the same inset as the other sides.
    return m_caption.isEmpty() ? borderInset() : fontMetrics().height() / 2;
}

QRect TFrame::captionRect() const
{
    if (m_caption.isEmpty())
        return {};
    const int textWidth = fontMetrics().horizontalAdvance(m_caption);
    const int offset = twips(*this, CaptionOffsetTwips);
    int left = offset;
    if (m_alignment == CaptionRight)
        left = width() - offset - textWidth;
    else if (m_alignment == CaptionCentre)
        left = (width() - textWidth) / 2;
    return {left, 0, textWidth, fontMetrics().height()};
}

QSize TFrame::minimumSizeHint() const
{
    const QSize contents = QWidget::minimumSizeHint();
    // Wide enough for the caption with the offset on each side.
    const int captionWidth = m_caption.isEmpty() ? 0
                                                 : fontMetrics().horizontalAdvance(m_caption) +
                                                       2 * twips(*this, CaptionOffsetTwips);
    return {std::max(contents.width(), captionWidth), contents.height()};
}

void TFrame::updateMargins()
{
    // Children start past both border lines and a further 60 twips; the top also clears the
    // caption's full height plus 60 twips when that is more.
    const int inner = borderInset() + twips(*this, LineSpacingTwips) + twips(*this, 60);
    const int top = std::max(inner, fontMetrics().height() + twips(*this, 60));
    setContentsMargins(inner, top, inner, inner);
}

void TFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_backStyle == 1 && m_backColor.isValid())
        painter.fillRect(rect(), m_backColor);

    const int inset = borderInset();
    // At least one pixel, so the two lines never fall on each other at low resolution.
    const int spacing = std::max(1, twips(*this, LineSpacingTwips));
    const QRect caption = captionRect();
    const int gap = twips(*this, CaptionGapTwips);
    // The top line stops `gap` before the caption and resumes `gap` after it.
    const int breakFrom = caption.left() - gap;
    const int breakTo = caption.right() + gap;

    auto drawBorder = [&](int shift, const QColor& colour) {
        painter.setPen(QPen(colour, 1));
        const int left = inset + shift;
        const int top = captionLine() + shift;
        // Right and bottom are pulled in by the spacing, so the light line, drawn that much
        // further out, stays inside the widget.
        const int right = width() - 1 - inset - spacing + shift;
        const int bottom = height() - 1 - inset - spacing + shift;
        if (caption.isEmpty()) {
            painter.drawLine(left, top, right, top);
        } else {
            // std::max and std::min keep a segment from running backwards when the caption reaches
            // past a corner.
            painter.drawLine(left, top, std::max(left, breakFrom), top);
            painter.drawLine(std::min(right, breakTo), top, right, top);
        }
        painter.drawLine(right, top, right, bottom);
        painter.drawLine(right, bottom, left, bottom);
        painter.drawLine(left, bottom, left, top);
    };
    drawBorder(0, palette().color(QPalette::Dark));
    drawBorder(spacing, palette().color(QPalette::Light));

    if (!caption.isEmpty()) {
        const bool useForeColor = isEnabled() && m_foreColor.isValid();
        painter.setPen(useForeColor ? m_foreColor : palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, m_caption);
    }
}

void TFrame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        updateMargins();
    QWidget::changeEvent(event);
}

void TFrame::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the frame raises no clicked, so dragging away cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TFrame::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

void TFrame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The border is drawn from the current size, so every resize repaints it.
    update();
}

} // namespace controls
