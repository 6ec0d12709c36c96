#pragma once

#include <QString>

class QWidget;

// How wide a window must be for the window manager to show its whole caption beside the frame's
// icon and buttons, in pixels. Window managers draw captions in their own, often wider, bold
// font; the estimate leaves room for that.
int widthForCaption(const QWidget* window, const QString& caption);
