#pragma once

class QWidget;

namespace app
{
class Settings;
}

// How a window opens when nothing but the old position mark "0,0" (also the default) is
// stored for it: the main window maximised, the other windows at their designed size.
enum class FirstOpening { Maximized, AsDesigned };

// Every window opens as it was last stored (settings "FormGeometry" and "Form" / its object
// name): maximised or normal at its stored geometry, kept on the screen or in the window area.
// A window stored minimised opens normal: a window just asked for must be seen.
void restoreFormPosition(QWidget* window, const app::Settings& settings,
                         FirstOpening first = FirstOpening::Maximized);
// Stored when it closes, if the user keeps positions ("Position" is "1").
void storeFormPosition(const QWidget* window, app::Settings& settings);
// A window inside the main window's area has no normal geometry of its own in Qt: this keeps
// the last one it had, so a maximised window is stored with the size it comes back to.
void keepNormalGeometry(QWidget* child);
