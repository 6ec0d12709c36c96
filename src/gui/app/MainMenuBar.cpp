/*
 * Builds the menu bar from the entry table in table order: a submenu is registered in m_menus
 * before the entries under it, so each child finds its parent by name, while separators and plain
 * items go into their parent menu. Every action, submenus included, is kept in m_items by name,
 * which retranslate uses for captions. Country items live apart in m_countries, grown and shrunk
 * by setCountries, and item() searches them after the fixed items. Plain items and country items
 * re-emit their name or index through the two signals.
 */
#include "MainMenuBar.h"

#include "shell/MainMenuLayout.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

MainMenuBar::MainMenuBar(QMenuBar* bar) : QObject(bar), m_bar(bar)
{
    using E = app::MenuEntry;
    // The table order matters: m_menus.value(entry.parent) finds a menu only if the parent's entry
    // came earlier; an unknown parent yields nullptr.
    for (const E& entry : app::mainMenuEntries()) {
        QAction* action = nullptr;
        if (entry.has(E::Submenu)) {
            // An empty parent puts the submenu straight on the bar as a top-level menu.
            QMenu* menu = entry.parent.isEmpty() ? m_bar->addMenu(QString())
                                                 : m_menus.value(entry.parent)->addMenu(QString());
            menu->setObjectName(entry.name);
            m_menus.insert(entry.name, menu);
            action = menu->menuAction();
        } else if (entry.has(E::Separator)) {
            action = m_menus.value(entry.parent)->addSeparator();
        } else {
            action = m_menus.value(entry.parent)->addAction(QString());
            const QString name = entry.name;
            connect(action, &QAction::triggered, this, [this, name] { emit triggered(name); });
        }
        // A submenu's own action gets the same name as its menu, so item() and menu() answer to
        // one name.
        action->setObjectName(entry.name);
        if (!entry.shortcut.isEmpty())
            action->setShortcut(QKeySequence::fromString(entry.shortcut));
        action->setCheckable(entry.has(E::Checkable));
        action->setVisible(!entry.has(E::HiddenAtStart));
        action->setEnabled(!entry.has(E::DisabledAtStart));
        // A repeated name would replace the earlier action here, since QHash::insert overwrites.
        m_items.insert(entry.name, action);
        if (!entry.shortcut.isEmpty() && onShownMenu(entry))
            keepKeyLive(action);
    }
    // Every caption is empty until this call fills it.
    retranslate();
}

bool MainMenuBar::onShownMenu(const app::MenuEntry& entry)
{
    const app::MenuEntry* top = &entry;
    // Climbs the parent names to the top-level entry; a name missing from the table ends the climb
    // with null, which counts as not shown.
    while (top && !top->parent.isEmpty())
        top = app::findMenuEntry(top->parent);
    return top && !top->has(app::MenuEntry::HiddenAtStart);
}

void MainMenuBar::keepKeyLive(QAction* action)
{
    // Qt answers no key of an item whose submenu is hidden; the window itself carries the key
    // so that an item tucked into a hidden submenu keeps the key its tip and the guide name.
    if (QWidget* window = m_bar->parentWidget())
        window->addAction(action);
}

QAction* MainMenuBar::item(const QString& name) const
{
    // Fixed items win over a country item of the same name.
    if (QAction* fixed = m_items.value(name))
        return fixed;
    for (QAction* country : m_countries) {
        if (country->objectName() == name)
            return country;
    }
    return nullptr;
}

QMenu* MainMenuBar::menu(const QString& name) const
{
    return m_menus.value(name);
}

void MainMenuBar::retranslate()
{
    for (const app::MenuEntry& entry : app::mainMenuEntries()) {
        if (entry.caption != app::NoCaption)
            m_items.value(entry.name)->setText(app::txt(entry.caption));
    }
}

void MainMenuBar::setCountries(const QStringList& captions)
{
    QMenu* countries = m_menus.value(app::CountryMenuName);
    // Surplus country items are deleted from the end, which also removes them from the menu.
    while (m_countries.size() > captions.size())
        delete m_countries.takeLast();
    for (int i = 0; i < captions.size(); ++i) {
        // An item is only added when the index reaches the current count, so existing items keep
        // their connection and check mark and only get new text. Example: 3 items and 5 captions
        // add items 3 and 4; 5 items and 3 captions delete two.
        if (i == m_countries.size()) {
            QAction* action = countries->addAction(QString());
            action->setObjectName(app::countryItemName(i));
            action->setCheckable(true);
            connect(action, &QAction::triggered, this, [this, i] { emit countryTriggered(i); });
            m_countries << action;
        }
        m_countries.at(i)->setText(captions.at(i));
    }
}
