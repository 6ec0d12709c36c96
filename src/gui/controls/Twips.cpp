/*
 * Turns design lengths in twips into pixels for one widget, with widths scaled by its horizontal
 * logical dpi and heights by its vertical one.
 */
#include "controls/Twips.h"

#include "app/WindowPosition.h"

#include <QWidget>

namespace controls
{

int twips(const QWidget& widget, int lengthInTwips)
{
    return app::pixelsFromTwips(lengthInTwips, widget.logicalDpiX());
}

QSize twips(const QWidget& widget, int widthInTwips, int heightInTwips)
{
    return {app::pixelsFromTwips(widthInTwips, widget.logicalDpiX()),
            app::pixelsFromTwips(heightInTwips, widget.logicalDpiY())};
}

} // namespace controls
