#pragma once

class QPixmap;
class QWidget;

// `PaintBackground`: the textured background picture tiled over the whole window, behind its
// controls, at any size the window takes. Windows call it when `Pozadi` is set.
void PaintBackground(QWidget* window);
// The same with a given picture over a given area (the tab pages of a window).
void PaintBackground(QWidget* area, const QPixmap& picture);
