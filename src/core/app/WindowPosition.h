#pragma once

#include <QPoint>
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

int pixelsFromTwips(int twips, double logicalDpi);
int twipsFromPixels(int pixels, double logicalDpi);

} // namespace app
