#pragma once

class QWidget;

namespace app
{
class Settings;
}

namespace controls
{

// A dialog of fixed size opens at the position stored under its object name. Without one it
// opens centred as usual (a dialog is never maximised), and a position off every screen is
// brought back onto the nearest one. The dialog stores its position with storeFormPosition
// when it closes.
void restoreDialogPosition(QWidget& dialog, const app::Settings& settings);

} // namespace controls
