#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace results
{

// What one toolbar button shows: a check button is down while its mode is on.
struct ButtonState {
    bool visible = true;
    bool enabled = true;
    bool down = false;
};

// The state of a result window's toolbar `Toolbar1`, by button key. The window's commands set
// it, the widget draws it, and the main window's popup menu copies it (SyncMenus). A button a
// window does not show keeps its enabled state, because the menu item follows it.
class ToolbarState
{
public:
    ToolbarState();

    // Every key in toolbar order, with the display items of `tlbZob` and the separators.
    static const QStringList& keys();

    const ButtonState& operator[](const QString& key) const;
    bool enabled(const QString& key) const { return (*this)[key].enabled; }
    bool visible(const QString& key) const { return (*this)[key].visible; }
    bool down(const QString& key) const { return (*this)[key].down; }

    void setEnabled(const QString& key, bool enabled);
    void setVisible(const QString& key, bool visible);
    void setDown(const QString& key, bool down);

private:
    ButtonState& at(const QString& key);
    QHash<QString, ButtonState> m_buttons;
};

} // namespace results
