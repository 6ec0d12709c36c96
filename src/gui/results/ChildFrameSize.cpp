/*
 * Sizes and places child frames inside the viewport of the main window's MDI area.
 * childFrameSizeFor adds the frame's border to the inner size wanted and widens the result to fit
 * the caption; it then leaves the row room and the area limit to app::childFrameSize.
 * fitLeastSizeToArea lowers a minimum size that the area cannot hold, and keepInArea moves the
 * frame back within the area's edges.
 */
#include "ChildFrameSize.h"

#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include <algorithm>

namespace
{

QSize areaOf(const QMdiSubWindow& frame)
{
    const QMdiArea* area = frame.mdiArea();
    // A frame outside any area gets an empty size, which fitLeastSizeToArea and keepInArea treat
    // as nothing to do.
    return area ? area->viewport()->size() : QSize();
}

// The caption's text and the icon and three buttons of the title bar beside it.
int captionWidth(const QMdiSubWindow& frame, const QWidget& window)
{
    const int bar = frame.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &frame);
    // Five title-bar heights give room for the icon and the three buttons beside the text.
    return frame.fontMetrics().horizontalAdvance(window.windowTitle()) + 5 * bar;
}

} // namespace

QSize childFrameSizeFor(const QMdiSubWindow& frame, const QWidget& window, const QSize& inner,
                        app::RowRoom rows)
{
    // The border is whatever the frame adds around the window, such as the title bar and edges.
    const QSize border = frame.size() - window.size();
    QSize asked = inner + border;
    asked.setWidth(std::max(asked.width(), captionWidth(frame, window)));
    return app::childFrameSize(asked, areaOf(frame), rows);
}

void fitLeastSizeToArea(const QMdiSubWindow& frame, QWidget& window)
{
    const QSize area = areaOf(frame);
    if (!area.isEmpty())
        window.setMinimumSize(
            window.minimumSize().boundedTo(area - (frame.size() - window.size())));
}

void keepInArea(QMdiSubWindow& frame)
{
    const QSize area = areaOf(frame);
    if (area.isEmpty())
        return;
    // Each coordinate is clamped to the range from 0 to area minus frame. A 300-wide frame at x
    // 600 in an 800-wide area moves to 500. A frame wider than the area goes to 0.
    const QPoint at(std::max(0, std::min(frame.x(), area.width() - frame.width())),
                    std::max(0, std::min(frame.y(), area.height() - frame.height())));
    if (at != frame.pos())
        frame.move(at);
}
