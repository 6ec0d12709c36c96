#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>

// The stored form of a window's position: "left,top" in twips, "0,0" for a maximised window.
// Twips are 1/1440 inch, so 15 twips make one pixel at 96 dpi; the screen's logical dpi scales.
namespace app
{

struct WindowPlacement {
    enum class State { Normal, Minimized, Maximized };
    State state = State::Normal;
    QPoint topLeft; // pixels
    double logicalDpi = 96.0;
    // Where the window stands when it is neither maximised nor minimised (logical pixels);
    // empty when unknown.
    QRect normalGeometry;
};

struct RestoredPosition {
    bool maximized = true;
    QPoint topLeft; // pixels; meaningless when maximised
};

// "left,top" in twips → a point in pixels. "0,0", and text without numbers, open the window
// maximised; an edge that cannot be read counts as 0.
RestoredPosition parseFormPosition(const QString& stored, double logicalDpi);

// The text to store: nothing for a minimised window, "0,0" for a maximised one, else the top
// left corner in twips. A normal window exactly at the origin reads back as maximised.
std::optional<QString> formatFormPosition(const WindowPlacement& placement);

// The full form beside the position above: the state and the normal geometry in logical
// pixels, "maximized 10,20,900,600". The position alone cannot tell a maximised window from one
// never stored, and forgets the size. Nothing is stored without a normal geometry.
std::optional<QString> formatFormGeometry(const WindowPlacement& placement);
// Nullopt when the text is not that form or its size is empty.
std::optional<WindowPlacement> parseFormGeometry(const QString& stored);

// Where a small window of this size stands beside another (both in screen coordinates): to its
// right, else to its left, else over its right edge; top edges level; always inside the
// available area, so neither the menus nor the small window's own caption are covered.
QPoint besideWindow(const QRect& anchor, const QSize& size, const QRect& available);

int pixelsFromTwips(int twips, double logicalDpi);
int twipsFromPixels(int pixels, double logicalDpi);

} // namespace app
