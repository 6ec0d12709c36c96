/*
 * Decides which scroll bars a picture needs and how many steps each may scroll, and turns a scroll
 * position into the picture's offset in pixels.
 */
#include "controls/PictureScrollLayout.h"

#include <algorithm>

namespace controls
{

namespace
{

int stepsToShow(int overflow, int step)
{
    // Rounds up so the last step reaches the far edge: an overflow of 250 with a step of 100 gives
    // 3.
    return overflow <= 0 ? 0 : (overflow + step - 1) / step;
}

} // namespace

PictureScrollLayout pictureScrollLayout(const QSize& picture, const QSize& area,
                                        int scrollBarExtent, int step)
{
    PictureScrollLayout layout;
    // A zero or negative step counts as 1.
    step = std::max(1, step);
    // Two passes settle it: a bar in one direction can only add a bar in the other.
    for (int pass = 0; pass < 2; ++pass) {
        layout.visible = QSize(area.width() - (layout.verticalBar ? scrollBarExtent : 0),
                               area.height() - (layout.horizontalBar ? scrollBarExtent : 0));
        layout.horizontalBar = picture.width() > layout.visible.width();
        layout.verticalBar = picture.height() > layout.visible.height();
    }
    // Computed again after the passes, with negatives raised to 0 for an area smaller than a bar.
    layout.visible =
        QSize(std::max(0, area.width() - (layout.verticalBar ? scrollBarExtent : 0)),
              std::max(0, area.height() - (layout.horizontalBar ? scrollBarExtent : 0)));
    layout.horizontalMaximum = stepsToShow(picture.width() - layout.visible.width(), step);
    layout.verticalMaximum = stepsToShow(picture.height() - layout.visible.height(), step);
    return layout;
}

int pictureOffset(int scrollValue, int step, int pictureLength, int visibleLength)
{
    const int overflow = std::max(0, pictureLength - visibleLength);
    // The clamp keeps the last, partial step at the far edge: overflow 250, step 100, position 3
    // gives -250, not -300.
    return -std::clamp(scrollValue * step, 0, overflow);
}

} // namespace controls
