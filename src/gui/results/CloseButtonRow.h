#pragma once

#include <functional>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The row under a result window's grid: its counters and, on the right, its close button
// (`SSCommand1`), which shows the focus and runs `close` when clicked.
QHBoxLayout* counterRowWithCloseButton(QWidget* counters, QPushButton* close,
                                       const std::function<void()>& onClose);
