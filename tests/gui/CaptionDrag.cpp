/*
 * Simulates a user dragging with the left mouse button by sending press, move and release events
 * straight to one widget. Each of the two public helpers works out where to start and which way to
 * move, then hands both to the shared drag routine.
 */
#include "CaptionDrag.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QSplitter>

namespace guitest
{

namespace
{

// Press at `from`, move by `by`, release there, in `receiver`'s coordinates.
void drag(QWidget& receiver, QPointF from, QPointF by)
{
    // The global position comes from the receiver's own mapping, so the events match those of a
    // real drag. The release passes NoButton as the held buttons because the left button is no
    // longer down by then.
    const auto mouse = [&receiver](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, receiver.mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(&receiver, &event);
    };
    mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(QEvent::MouseMove, from + by, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, from + by, Qt::NoButton);
}

} // namespace

void dragCaptionEdge(QHeaderView& header, int section, int pixels)
{
    // This is the last pixel column of the section in viewport coordinates. For example, a section
    // at viewport x 0 that is 100 wide has its edge at 99, and the press lands there at half the
    // header's height.
    const int edge = header.sectionViewportPosition(section) + header.sectionSize(section) - 1;
    drag(*header.viewport(), QPointF(edge, header.height() / 2), QPointF(pixels, 0));
}

void dragSplitHandle(QSplitter& splitter, int index, int pixels)
{
    QWidget& handle = *splitter.handle(index);
    // Only the coordinate along the splitter's orientation moves, so a vertical splitter is
    // dragged down or up.
    const QPointF by =
        splitter.orientation() == Qt::Vertical ? QPointF(0, pixels) : QPointF(pixels, 0);
    drag(handle, QPointF(handle.width() / 2, handle.height() / 2), by);
}

} // namespace guitest
