#pragma once

#include <QSize>

namespace controls
{

// How a picture fits a view with scroll bars. A scroll bar is shown only in a direction in
// which the picture is larger than what stays visible; a shown bar takes its width from the
// visible area, which may make the other direction need a bar as well.
struct PictureScrollLayout {
    bool horizontalBar = false;
    bool verticalBar = false;
    QSize visible;
    // Scroll positions run from 0 to these; each step moves the picture by `step` pixels and
    // the last one shows the picture's far edge.
    int horizontalMaximum = 0;
    int verticalMaximum = 0;
};

PictureScrollLayout pictureScrollLayout(const QSize& picture, const QSize& area,
                                        int scrollBarExtent, int step);

// Where the picture stands (0 or negative) at a scroll position; never past its far edge.
int pictureOffset(int scrollValue, int step, int pictureLength, int visibleLength);

} // namespace controls
