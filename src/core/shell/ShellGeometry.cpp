/*
 * Size and position arithmetic for the main window's shell. It converts the least screen and
 * window size from twips at the logical dpi, places the title screen, sizes a child window's
 * opening frame, and lays out minimised and tiled windows. The functions keep no state, so they
 * can be called in any order.
 */
#include "shell/ShellGeometry.h"

#include "app/WindowPosition.h"

#include <algorithm>

namespace app
{

namespace
{

constexpr int LeastMainWidth = 12000; // twips, also the least screen
constexpr int LeastMainHeight = 9000; // twips, also the least screen

} // namespace

bool screenTooSmall(const QSize& screenPixels, double logicalDpi)
{
    return twipsFromPixels(screenPixels.width(), logicalDpi) < LeastMainWidth ||
           twipsFromPixels(screenPixels.height(), logicalDpi) < LeastMainHeight;
}

QSize minimumMainWindowSize(double logicalDpi, const QSize& availableScreen)
{
    const QSize least(pixelsFromTwips(LeastMainWidth, logicalDpi),
                      pixelsFromTwips(LeastMainHeight, logicalDpi));
    // An empty available size leaves the least size as it is. Otherwise boundedTo keeps the
    // smaller of each side, so a least 800 × 600 on an available 1280 × 560 gives 800 × 560.
    if (availableScreen.isEmpty())
        return least;
    return least.boundedTo(availableScreen);
}

QPoint titleScreenPosition(const QSize& clientArea, const QSize& titleScreen)
{
    const int left = (clientArea.width() - titleScreen.width()) / 2;
    // Half the client height minus the whole title height puts the title's bottom edge at the
    // middle. A 1000 × 700 area and a 400 × 200 title give left 300 and top 150; negative results
    // are clamped to 0.
    const int top = clientArea.height() / 2 - titleScreen.height();
    return QPoint(std::max(0, left), std::max(0, top));
}

QSize childFrameSize(const QSize& asked, const QSize& area, RowRoom rows)
{
    QSize frame = asked;
    // For an area 900 high, two thirds is 600, so a window asking for 400 opens 600 high and one
    // asking for 700 keeps 700.
    if (rows == RowRoom::Screenful)
        frame.setHeight(std::max(frame.height(), area.height() * 2 / 3));
    return area.isEmpty() ? frame : frame.boundedTo(area);
}

QList<QPoint> iconPositions(int count, const QSize& iconSize, const QSize& area)
{
    QList<QPoint> positions;
    // A zero or negative icon side returns no positions, which also keeps the division below from
    // dividing by zero.
    if (iconSize.width() <= 0 || iconSize.height() <= 0)
        return positions;
    // At least one per row, even in an area narrower than one icon. With an area 500 wide and
    // icons 160 wide there are 3 per row, so icon 4 lands in column 1 of row 1, two icon heights
    // above the bottom.
    const int perRow = std::max(1, area.width() / iconSize.width());
    for (int i = 0; i < count; ++i) {
        const int column = i % perRow;
        const int row = i / perRow;
        positions << QPoint(column * iconSize.width(),
                            area.height() - (row + 1) * iconSize.height());
    }
    return positions;
}

QList<QRect> tileVertically(int count, const QSize& area)
{
    QList<QRect> tiles;
    if (count <= 0)
        return tiles;
    const int width = area.width() / count;
    for (int i = 0; i < count; ++i) {
        // With a width of 1000 and 3 windows the share is 333, so the tiles run 0–333, 333–666 and
        // 666–1000, and the last is 334 wide.
        const int right = i == count - 1 ? area.width() : (i + 1) * width;
        tiles << QRect(i * width, 0, right - i * width, area.height());
    }
    return tiles;
}

} // namespace app
