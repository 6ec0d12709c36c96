/*
 * Shows a pixmap in a child area widget, with two scroll bars that the frame places itself.
 * arrange() takes the visible size, which bars show and the bar maxima from pictureScrollLayout,
 * then lays the area and bars out inside the contents rect. It runs on every resize and every new
 * picture. Moving a bar only repaints the area. The area's paint, left-button release and
 * double-click events reach this frame through its event filter, which draws the pixmap at
 * pictureOrigin() and emits clicked or doubleClicked.
 */
#include "controls/usrPWScr.h"

#include "controls/PictureScrollLayout.h"
#include "controls/Twips.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>

namespace controls
{

namespace
{

constexpr int StepTwips = 200;
constexpr int DesignWidthTwips = 4800;
constexpr int DesignHeightTwips = 3600;

} // namespace

usrPWScr::usrPWScr(QWidget* parent)
    : QFrame(parent), m_area(new QWidget(this)), m_horizontal(new QScrollBar(Qt::Horizontal, this)),
      m_vertical(new QScrollBar(Qt::Vertical, this))
{
    m_area->setObjectName(QStringLiteral("P1"));
    m_area->setFocusPolicy(Qt::StrongFocus);
    // The area's painting and mouse handling go through eventFilter, so the area needs no subclass
    // of its own.
    m_area->installEventFilter(this);
    m_horizontal->hide();
    m_vertical->hide();
    // Scrolling changes only where the pixmap is drawn, not any geometry, so a repaint is enough.
    connect(m_horizontal, &QScrollBar::valueChanged, m_area, qOverload<>(&QWidget::update));
    connect(m_vertical, &QScrollBar::valueChanged, m_area, qOverload<>(&QWidget::update));
}

void usrPWScr::setPicture(const QPixmap& picture)
{
    m_picture = picture;
    // A new picture starts at its top left corner; the values are reset before arrange() sets the
    // new ranges.
    m_horizontal->setValue(0);
    m_vertical->setValue(0);
    arrange();
    m_area->update();
}

QSize usrPWScr::sizeHint() const
{
    return twips(*this, DesignWidthTwips, DesignHeightTwips);
}

int usrPWScr::step() const
{
    // 200 twips is about 13 pixels at 96 dpi; the floor of 1 keeps the step from reaching zero.
    return std::max(1, twips(*this, StepTwips));
}

QSize usrPWScr::pictureSize() const
{
    if (m_picture.isNull())
        return {};
    // Divides by the device pixel ratio, so a 200×100 pixmap at ratio 2 counts as 100×50 widget
    // pixels.
    return (QSizeF(m_picture.size()) / m_picture.devicePixelRatio()).toSize();
}

QPoint usrPWScr::pictureOrigin() const
{
    const QSize picture = pictureSize();
    return {pictureOffset(m_horizontal->value(), step(), picture.width(), m_area->width()),
            pictureOffset(m_vertical->value(), step(), picture.height(), m_area->height())};
}

void usrPWScr::arrange()
{
    const QRect inside = contentsRect();
    const int extent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const PictureScrollLayout layout =
        pictureScrollLayout(pictureSize(), inside.size(), extent, step());

    m_area->setGeometry(QRect(inside.topLeft(), layout.visible));
    m_horizontal->setVisible(layout.horizontalBar);
    m_vertical->setVisible(layout.verticalBar);
    m_horizontal->setRange(0, layout.horizontalMaximum);
    m_vertical->setRange(0, layout.verticalMaximum);
    // The horizontal bar sits under the visible area and the vertical bar to its right, each as
    // thick as the style's scroll bar extent.
    m_horizontal->setGeometry(inside.left(), inside.top() + layout.visible.height(),
                              layout.visible.width(), extent);
    m_vertical->setGeometry(inside.left() + layout.visible.width(), inside.top(), extent,
                            layout.visible.height());
}

void usrPWScr::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // Lays the area and bars out before emitting resized, so listeners see the new geometry.
    arrange();
    emit resized();
}

bool usrPWScr::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_area)
        return QFrame::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Paint: {
        QPainter painter(m_area);
        if (!m_picture.isNull())
            painter.drawPixmap(pictureOrigin(), m_picture);
        // Consumes the paint event, so the area's own painting does not run after the pixmap is
        // drawn.
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit clicked();
        break;
    case QEvent::MouseButtonDblClick:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            emit doubleClicked();
        break;
    default:
        break;
    }
    // Mouse events are not consumed; the area still receives them after the signals.
    return QFrame::eventFilter(watched, event);
}

} // namespace controls
