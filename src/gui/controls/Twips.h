#pragma once

#include <QSize>

class QWidget;

// Lengths of the window designs are given in twips: 15 twips make one pixel at 96 dpi, and the
// screen's logical dpi scales them, so a design keeps its proportions at any screen scale.
namespace controls
{

int twips(const QWidget& widget, int lengthInTwips);
QSize twips(const QWidget& widget, int widthInTwips, int heightInTwips);

} // namespace controls
