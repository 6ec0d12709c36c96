#pragma once

#include <QHash>
#include <QString>
#include <QToolBar>

class QAction;
class QToolButton;

namespace results
{
class ToolbarState;
}

// The toolbar `Toolbar1` of a result window: one action per button key ("tlbFil", "tlbP" …),
// the drop-down `tlbZob` with its display items, and the separators, drawn from the command
// set's toolbar state.
class ResultToolbar : public QToolBar
{
    Q_OBJECT
public:
    explicit ResultToolbar(QWidget* parent = nullptr);

    QAction* button(const QString& key) const { return m_actions.value(key); }
    QToolButton* displayButton() const { return m_display; }
    void render(const results::ToolbarState& state);
    // Tool tips in the current language.
    void retranslate();

signals:
    // A button or display item was clicked; check buttons give the state they want.
    void clicked(const QString& key, bool checked);

private:
    QAction* addButton(const QString& key, bool checkable);

    QHash<QString, QAction*> m_actions;
    QToolButton* m_display = nullptr;
};
