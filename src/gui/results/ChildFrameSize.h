#pragma once

#include "shell/ShellGeometry.h"

#include <QSize>

class QMdiSubWindow;
class QWidget;

// The frame a window inside the main window's area gets for the inner size it wants: its whole
// caption, a screenful of rows when it shows rows, and never more than the area.
QSize childFrameSizeFor(const QMdiSubWindow& frame, const QWidget& window, const QSize& inner,
                        app::RowRoom rows);

// The window's least size, given up where the area is smaller: its buttons stay in reach.
void fitLeastSizeToArea(const QMdiSubWindow& frame, QWidget& window);

// Moves the frame back into the area where its size took it beyond the area's edge.
void keepInArea(QMdiSubWindow& frame);
