/*
 * Restores and stores window placement through app::Settings. A stored geometry record wins;
 * otherwise the old position string is parsed against the screen's logical DPI. Top-level windows
 * take their normal geometry from Qt. A child window inside another widget gets an event filter
 * that copies its geometry into a dynamic property on each move or resize while it is neither
 * maximised nor minimised, and storing reads that property back.
 */
#include "widgets/FormPosition.h"

#include "app/Settings.h"
#include "app/WindowPosition.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace
{

const char* const NormalGeometryProperty = "brexNormalGeometry";

double dpiOf(const QWidget* window)
{
    const QScreen* screen = window->screen();
    // Without a screen, 96 dots per inch is assumed.
    return screen ? screen->logicalDotsPerInch() : 96.0;
}

// The area a window must stay in: its parent's for a window inside another, else its screen's.
QRect areaOf(const QWidget* window)
{
    if (!window->isWindow() && window->parentWidget())
        return window->parentWidget()->rect();
    const QScreen* screen = window->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// A stored rectangle that lies wholly outside the area (stored on a larger screen or in a larger
// main window) is moved into it, so the window does not open out of reach.
QRect reachable(QRect stored, const QRect& area)
{
    // An empty area or any overlap keeps the stored rectangle. For example, 2000x1200 at (2600,0)
    // against a 1920x1080 area at (0,0) becomes 1920x1080 at (0,0).
    if (area.isEmpty() || area.intersects(stored))
        return stored;
    stored.setSize(stored.size().boundedTo(area.size()));
    stored.moveTopLeft(area.topLeft());
    return stored;
}

void setMaximized(QWidget* window, bool maximized)
{
    window->setWindowState(maximized ? window->windowState() | Qt::WindowMaximized
                                     : window->windowState() & ~Qt::WindowMaximized);
}

QRect normalGeometryOf(const QWidget* window)
{
    if (window->isWindow())
        return window->normalGeometry();
    const QRect kept = window->property(NormalGeometryProperty).toRect();
    // A child never seen in its normal state has no kept value. Its current geometry is used only
    // when it is neither maximised nor minimised; otherwise the invalid rectangle is stored.
    return kept.isValid() || window->isMaximized() || window->isMinimized() ? kept
                                                                            : window->geometry();
}

class NormalGeometryKeeper : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const auto type = event->type();
        if (type == QEvent::Move || type == QEvent::Resize) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isVisible() && !window->isMaximized() && !window->isMinimized())
                window->setProperty(NormalGeometryProperty, window->geometry());
        }
        return false;
    }
};

} // namespace

void restoreFormPosition(QWidget* window, const app::Settings& settings, FirstOpening first)
{
    if (const auto stored = settings.formGeometry(window->objectName())) {
        // Maximising is cleared before setGeometry so the rectangle becomes the normal geometry,
        // and it is then set again from the stored state. A stored minimised state therefore opens
        // normal.
        setMaximized(window, false);
        window->setGeometry(reachable(stored->normalGeometry, areaOf(window)));
        window->setProperty(NormalGeometryProperty, window->geometry());
        setMaximized(window, stored->state == app::WindowPlacement::State::Maximized);
        return;
    }
    const app::RestoredPosition position =
        app::parseFormPosition(settings.formPosition(window->objectName()), dpiOf(window));
    if (position.maximized) {
        // An old mark stored as maximised opens maximised only when the caller asks for
        // FirstOpening::Maximized.
        setMaximized(window, first == FirstOpening::Maximized);
        return;
    }
    setMaximized(window, false);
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
    placement.normalGeometry = normalGeometryOf(window);
    settings.storeFormPosition(window->objectName(), placement);
}

void keepNormalGeometry(QWidget* child)
{
    child->installEventFilter(new NormalGeometryKeeper(child));
}
