#include "CaptionDrag.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>

namespace guitest
{

void dragCaptionEdge(QHeaderView& header, int section, int pixels)
{
    const int edge = header.sectionViewportPosition(section) + header.sectionSize(section) - 1;
    const auto mouse = [&header](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        const QPointF at(x, header.height() / 2);
        QMouseEvent event(type, at, header.viewport()->mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(header.viewport(), &event);
    };
    mouse(QEvent::MouseButtonPress, edge, Qt::LeftButton);
    mouse(QEvent::MouseMove, edge + pixels, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, edge + pixels, Qt::NoButton);
}

} // namespace guitest
