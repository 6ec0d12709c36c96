#pragma once

#include <QObject>

class ResultWindowBase;

// The command keys of the main window's menus (F2 … F12, Ctrl+F, Ctrl+D …) answered by a result
// window itself, for a window whose host has no menus to carry them. Each key sends the same
// command its menu item would.
class WindowCommandKeys : public QObject
{
    Q_OBJECT
public:
    explicit WindowCommandKeys(ResultWindowBase& window);

private:
    void run(const QString& menuItem);

    ResultWindowBase& m_window;
};
