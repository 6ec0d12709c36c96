#include "widgets/FormPosition.h"

#include "app/Settings.h"
#include "app/WindowPosition.h"

#include <QScreen>
#include <QWidget>

namespace
{

double dpiOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

} // namespace

void restoreFormPosition(QWidget* window, const app::Settings& settings)
{
    const app::RestoredPosition position =
        app::parseFormPosition(settings.formPosition(window->objectName()), dpiOf(window));
    if (position.maximized) {
        window->setWindowState(window->windowState() | Qt::WindowMaximized);
        return;
    }
    window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    window->move(position.topLeft);
}

void storeFormPosition(const QWidget* window, app::Settings& settings)
{
    app::WindowPlacement placement;
    if (window->isMinimized())
        placement.state = app::WindowPlacement::State::Minimized;
    else if (window->isMaximized())
        placement.state = app::WindowPlacement::State::Maximized;
    placement.topLeft = window->pos();
    placement.logicalDpi = dpiOf(window);
    settings.storeFormPosition(window->objectName(), placement);
}
