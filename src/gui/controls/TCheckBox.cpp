/*
 * Draws the program's check box on IndicatorButton: the box at the left or right, the caption
 * beside it aligned toward the box, and an optional fill behind both.
 */
#include "controls/TCheckBox.h"

#include <QLoggingCategory>
#include <QPainter>

namespace controls
{

Q_LOGGING_CATEGORY(checkBoxLog, "brex.controls")

TCheckBox::TCheckBox(QWidget* parent) : IndicatorButton(Picture::CheckBox, parent)
{
    // Black by default, not the container's text colour.
    setForeColor(Qt::black);
}

void TCheckBox::setBackColor(const QColor& colour)
{
    m_backColor = colour;
    update();
}

void TCheckBox::setBackStyle(int style)
{
    // Any value other than Transparent counts as Opaque.
    m_backStyle = style == Transparent ? Transparent : Opaque;
    update();
}

bool TCheckBox::setAlignment(int alignment)
{
    if (alignment != BoxLeft && alignment != BoxRight) {
        // A mistake in the window that holds the box, not something a user can cause.
        qCWarning(checkBoxLog) << "TCheckBox" << objectName() << "refuses alignment" << alignment;
        return false;
    }
    m_alignment = alignment;
    update();
    return true;
}

QRect TCheckBox::pictureRect() const
{
    const int side = pictureSide();
    // The box is centred vertically; with BoxRight it touches the right edge.
    const int top = (height() - side) / 2;
    return m_alignment == BoxLeft ? QRect(0, top, side, side)
                                  : QRect(width() - side, top, side, side);
}

QRect TCheckBox::captionRect() const
{
    // The caption keeps captionIndent clear on the box's side, measured from the control's edge
    // there.
    return m_alignment == BoxLeft ? rect().adjusted(captionIndent(), 0, 0, 0)
                                  : rect().adjusted(0, 0, -captionIndent(), 0);
}

Qt::Alignment TCheckBox::captionAlignment() const
{
    return (m_alignment == BoxLeft ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
}

void TCheckBox::paintBack(QPainter& painter)
{
    // A transparent box paints nothing behind itself, so the container shows through.
    if (m_backStyle == Opaque)
        painter.fillRect(rect(), m_backColor);
}

} // namespace controls
