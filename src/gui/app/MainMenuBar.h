#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

namespace app
{
struct MenuEntry;
}
class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar, built from app::mainMenuEntries(): every item is a QAction named
// as in the table (a submenu is its menu's action), found by name.
class MainMenuBar : public QObject
{
    Q_OBJECT
public:
    explicit MainMenuBar(QMenuBar* bar);

    // Any item by name, the country items "mnuZeme(i)" included; nullptr for an unknown name.
    QAction* item(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QList<QAction*> countryItems() const { return m_countries; }

    // Captions every item from the text table in the current language.
    void retranslate();
    // Puts the country items `mnuZeme(i)` with these captions into the country menu.
    void setCountries(const QStringList& captions);

signals:
    void triggered(const QString& itemName);
    void countryTriggered(int index);

private:
    // Whether the entry sits under a menu the bar shows from the start (not a popup menu that
    // a window shows when it needs it).
    static bool onShownMenu(const app::MenuEntry& entry);
    void keepKeyLive(QAction* action);

    QMenuBar* m_bar;
    QHash<QString, QAction*> m_items;
    QHash<QString, QMenu*> m_menus;
    QList<QAction*> m_countries;
};
