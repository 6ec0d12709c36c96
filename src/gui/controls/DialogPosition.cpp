/*
 * Moves a dialog to its stored position, pulled back inside the available area of a screen so the
 * whole frame shows.
 */
#include "controls/DialogPosition.h"

#include "app/Settings.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace controls
{

void restoreDialogPosition(QWidget& dialog, const app::Settings& settings)
{
    const app::RestoredPosition stored =
        app::parseFormPosition(settings.formPosition(dialog.objectName()), dialog.logicalDpiX());
    // A stored maximised state leaves the dialog where Qt places it.
    if (stored.maximized)
        return;
    QPoint topLeft = stored.topLeft;
    const QScreen* screen = QGuiApplication::screenAt(topLeft);
    if (!screen)
        screen = dialog.screen();
    if (screen) {
        const QRect available = screen->availableGeometry();
        const QSize size = dialog.frameGeometry().size();
        // Each coordinate lies between the screen's near edge and the last place the frame still
        // fits; std::max keeps that bound from falling below the near edge when the frame is
        // larger than the screen. With x available from 0 to 1919 and a width of 800, x runs from
        // 0 to 1119.
        topLeft.setX(std::clamp(topLeft.x(), available.left(),
                                std::max(available.left(), available.right() - size.width())));
        topLeft.setY(std::clamp(topLeft.y(), available.top(),
                                std::max(available.top(), available.bottom() - size.height())));
    }
    dialog.move(topLeft);
}

} // namespace controls
