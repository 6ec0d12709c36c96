#pragma once

// Where the main window puts things, in pixels at the screen's logical dpi.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace app
{

// The program is laid out for a screen of at least 12000 × 9000 twips (800 × 600 pixels at 96
// dpi); on a smaller one (a high scale factor leaves few logical pixels) it warns and goes on.
bool screenTooSmall(const QSize& screenPixels, double logicalDpi);

// The smallest main window that is neither minimised nor maximised: 12000 × 9000 twips, but
// never more than the screen's available size, so that the window still fits on a small or
// highly scaled screen. An empty available size does not limit it.
QSize minimumMainWindowSize(double logicalDpi, const QSize& availableScreen);

// The title screen stands in the horizontal middle of the main window's client area with its
// bottom edge at half its height; it is never pushed above or left of the area.
QPoint titleScreenPosition(const QSize& clientArea, const QSize& titleScreen);

// How much room a window of the main window's area asks for its rows as it opens.
enum class RowRoom {
    AsAsked,   // its own size: a form, or rows that come later
    Screenful, // rows from the start: as tall as two thirds of the area when that is more
};

// The frame a window of the main window's area opens with: the size it asks for (frame
// included), grown for its rows, and never beyond the area, so that its own buttons (Zavřít)
// stay in reach on a small or highly scaled screen.
QSize childFrameSize(const QSize& asked, const QSize& area, RowRoom rows);

// `mnuIkony`: minimised windows in rows along the bottom of the area, left to right, the next
// row above when one is full.
QList<QPoint> iconPositions(int count, const QSize& iconSize, const QSize& area);

// `mnuDlazdice`: the windows side by side, each as high as the area and an equal share of its
// width (the last one takes what the division leaves).
QList<QRect> tileVertically(int count, const QSize& area);

} // namespace app
