/*
 * Colours a caption by another control's focus: FocusHighlight filters a widget's focus events and
 * sets the text colour of a second widget, and FocusLabel joins a label to its partner this way
 * and passes clicks on to it.
 */
#include "controls/FocusHighlight.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>

namespace controls
{

FocusHighlight* FocusHighlight::attach(QWidget* watched, QWidget* coloured)
{
    return new FocusHighlight(watched, coloured);
}

FocusHighlight::FocusHighlight(QWidget* watched, QWidget* coloured)
    : QObject(watched), m_coloured(coloured)
{
    watched->installEventFilter(this);
    colour(watched->hasFocus());
}

bool FocusHighlight::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn)
        colour(true);
    else if (event->type() == QEvent::FocusOut)
        colour(false);
    return QObject::eventFilter(watched, event);
}

void FocusHighlight::colour(bool focused)
{
    // m_coloured is a QPointer: a caption deleted before its control leaves it null, and the
    // colouring stops.
    if (!m_coloured)
        return;
    QPalette palette = m_coloured->palette();
    const QColor text = focused ? highlightColour() : QColor(Qt::black);
    // Both roles in both the Active and Inactive groups are set, so labels and buttons alike keep
    // the colour while the window is inactive.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText}) {
        palette.setColor(QPalette::Active, role, text);
        palette.setColor(QPalette::Inactive, role, text);
    }
    m_coloured->setPalette(palette);
}

FocusLabel::FocusLabel(QWidget* parent) : QLabel(parent)
{
    setWordWrap(true);
}

void FocusLabel::setPartner(QWidget* partner)
{
    m_partner = partner;
    setBuddy(partner);
    FocusHighlight::attach(partner, this);
}

void FocusLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A click on a disabled partner, or any button but the left, does nothing beyond the label's
    // own handling.
    if (!m_partner || !m_partner->isEnabled() || event->button() != Qt::LeftButton)
        return;
    m_partner->setFocus(Qt::MouseFocusReason);
    if (auto* button = qobject_cast<QAbstractButton*>(m_partner.data());
        button && button->isCheckable())
        button->click();
}

} // namespace controls
