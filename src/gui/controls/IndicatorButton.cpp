/*
 * Holds what the program's option button and check box share. Subclasses supply where the picture
 * and caption go and what lies behind them; this class sizes the control in twips, has the style
 * draw the indicator, draws the caption, and turns a left-button release or the space bar into
 * click, which runs beforeClick and then raises clicked. setValue only repaints, so the value
 * changes only where a subclass or the holder sets it.
 */
#include "controls/IndicatorButton.h"

#include "controls/Twips.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace controls
{

namespace
{

// The state pictures are 200 twips square; the caption starts 300 twips from the left.
constexpr int PictureTwips = 200;
constexpr int CaptionIndentTwips = 300;
// The design height of a check box.
constexpr int LineTwips = 240;

} // namespace

IndicatorButton::IndicatorButton(Picture picture, QWidget* parent)
    : QWidget(parent), m_picture(picture)
{
    setFocusPolicy(Qt::StrongFocus);
    // Fixed in height, which comes from captionHeight in sizeHint; the width may stretch.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void IndicatorButton::setCaption(const QString& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    // A new caption changes sizeHint, so the layout is told as well as the paint.
    updateGeometry();
    update();
}

void IndicatorButton::setValue(bool value)
{
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void IndicatorButton::setForeColor(const QColor& colour)
{
    m_foreColor = colour;
    update();
}

int IndicatorButton::pictureSide() const
{
    return twips(*this, PictureTwips);
}

int IndicatorButton::captionIndent() const
{
    return twips(*this, CaptionIndentTwips);
}

// A line of the caption in the control's font, never less than the design height: a larger
// font on this screen must not cut the caption.
int IndicatorButton::captionHeight() const
{
    return std::max(twips(*this, LineTwips), fontMetrics().height() + 2);
}

QSize IndicatorButton::sizeHint() const
{
    QFont emphasised = font();
    emphasised.setItalic(true);
    // Measured in italics, as the focused caption is drawn that way, so the text still fits once
    // it has the focus; one average character is added as room.
    const int captionWidth = QFontMetrics(emphasised).horizontalAdvance(m_caption);
    return {captionIndent() + captionWidth + fontMetrics().averageCharWidth(), captionHeight()};
}

void IndicatorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintBack(painter);

    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = pictureRect();
    // The style's own focus mark is dropped, since focus is shown on the caption instead.
    option.state &= ~QStyle::State_HasFocus;
    option.state |= m_value ? QStyle::State_On : QStyle::State_Off;
    if (m_pressed)
        option.state |= QStyle::State_Sunken;
    style()->drawPrimitive(m_picture == Picture::Option ? QStyle::PE_IndicatorRadioButton
                                                        : QStyle::PE_IndicatorCheckBox,
                           &option, &painter, this);

    // The caption of the control with the keyboard focus is underlined and in italics.
    QFont captionFont = font();
    if (hasFocus()) {
        captionFont.setUnderline(true);
        captionFont.setItalic(true);
    }
    painter.setFont(captionFont);
    // A disabled control ignores ForeColor and uses the palette's text colour.
    const bool useForeColor = isEnabled() && m_foreColor.isValid();
    painter.setPen(useForeColor ? m_foreColor : palette().color(QPalette::WindowText));
    painter.drawText(captionRect(), static_cast<int>(captionAlignment() | Qt::TextSingleLine),
                     m_caption);
}

void IndicatorButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    update();
}

void IndicatorButton::mouseReleaseEvent(QMouseEvent* event)
{
    // A release with no earlier left press on this control goes to the base class.
    if (event->button() != Qt::LeftButton || !m_pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    m_pressed = false;
    update();
    // Releasing outside the control clears the sunken state but gives no click.
    if (rect().contains(event->position().toPoint()))
        click();
}

void IndicatorButton::keyPressEvent(QKeyEvent* event)
{
    // Held-down repeats are ignored, so one press of the space bar gives one click.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void IndicatorButton::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void IndicatorButton::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

void IndicatorButton::click()
{
    // A disabled control neither runs beforeClick nor raises clicked, from any source.
    if (!isEnabled())
        return;
    beforeClick();
    emit clicked();
}

} // namespace controls
