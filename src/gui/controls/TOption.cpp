/*
 * Places the option picture as a square at the left edge, centred vertically, and starts the
 * caption captionIndent() pixels in.
 */
#include "controls/TOption.h"

namespace controls
{

TOption::TOption(QWidget* parent) : IndicatorButton(Picture::Option, parent) {}

QRect TOption::pictureRect() const
{
    const int side = pictureSide();
    return {0, (height() - side) / 2, side, side};
}

QRect TOption::captionRect() const
{
    return rect().adjusted(captionIndent(), 0, 0, 0);
}

} // namespace controls
