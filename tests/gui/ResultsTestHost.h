/*
 * Stands in for the main window that result windows reach through ResultWindowHost. It hands back
 * the connection, database kind and temp folder it was given, a fixed workstation, and a
 * MainWindowState it owns. Menu items are QActions built once in the constructor and looked up by
 * object name, so tests can trigger and inspect them as they would on the real menu. Open and
 * close calls, progress and shown countries are counted or stored in public fields for tests to
 * read. whenShown answers a modal dialog from a timer that polls until one appears.
 */
#pragma once

// A main window for result windows under test: the session's values, a popup menu with the
// items of the active-window menu, and a record of what the windows asked of it.

#include "db/Connection.h"
#include "results/ResultWindowHost.h"
#include "search/CompositionSearchFlow.h"
#include "shell/MainMenuLayout.h"
#include "shell/MainWindowState.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QMenu>
#include <QTimer>

#include <functional>

namespace guitest
{

class ResultsTestHost : public ResultWindowHost
{
public:
    // The connection is held by reference, so it must outlive the host.
    ResultsTestHost(db::Connection& connection, data::DatabaseKind kind, QString tempFolder)
        : m_connection(connection), m_kind(kind), m_temp(std::move(tempFolder))
    {
        m_state.Mer = true;
        // The items of the active-window menu, as the main window makes them.
        for (const app::MenuEntry& entry : app::mainMenuEntries()) {
            if (!isInPopup(entry))
                continue;
            auto* item = new QAction(entry.name, &m_popup);
            item->setObjectName(entry.name);
            item->setCheckable(entry.has(app::MenuEntry::Checkable));
            m_popup.addAction(item);
            m_items.insert(entry.name, item);
        }
        // mnuPop1 itself is registered for lookup but not added to the popup; its parent m_popup
        // deletes it along with the menu.
        auto* pop = new QAction(QStringLiteral("mnuPop1"), &m_popup);
        m_items.insert(QStringLiteral("mnuPop1"), pop);
    }

    db::Connection& connection() override { return m_connection; }
    QString workstation() const override { return QStringLiteral("3"); }
    data::DatabaseKind databaseKind() const override { return m_kind; }
    QString tempFolder() const override { return m_temp; }
    app::MainWindowState& state() override { return m_state; }
    app::Settings* settings() override { return positionSettings; }
    QWidget* ownerWindow() override { return nullptr; }
    // QHash::value returns null for a name that was never registered.
    QAction* menuItem(const QString& name) const override { return m_items.value(name); }
    // const_cast because the override is const, while the menu it returns is a plain member.
    QMenu* popupMenu() const override { return const_cast<QMenu*>(&m_popup); }
    bool handlesCommandKeys() const override { return false; }
    void showCountries(const QList<int>& menuItems) override { shownCountries = menuItems; }
    void setProgress(int step) override { progress = step; }
    void windowOpened() override { ++opened; }
    void windowClosed() override
    {
        ++closed;
        // Resets the active window kind, so state().frm reads None after a close.
        m_state.frm = app::WindowKind::None;
    }
    // Both composition calls go to the global functions of the same name, with this host passed
    // where one is needed.
    void filterByComposition(ResultWindowBase& window) override { ::filterByComposition(window); }
    std::optional<equivalents::CompositionEntry>
    confirmEquivalentsComposition(QWidget* caller,
                                  const equivalents::CompositionEntry& stored) override
    {
        return ::confirmEquivalentsComposition(*this, caller, stored);
    }

    QList<int> shownCountries;
    int progress = 0;
    app::Settings* positionSettings = nullptr; // none: windows keep no positions
    int opened = 0;
    int closed = 0;

private:
    // Walks up from the entry through findMenuEntry by parent name until a parent is empty or not
    // found; e.g. an entry in a submenu whose parent is mnuPop1 fails on the first step and
    // matches on the second.
    static bool isInPopup(const app::MenuEntry& entry)
    {
        for (const app::MenuEntry* at = &entry; at && !at->parent.isEmpty();
             at = app::findMenuEntry(at->parent)) {
            if (at->parent == QLatin1String("mnuPop1"))
                return true;
        }
        return false;
    }

    db::Connection& m_connection;
    data::DatabaseKind m_kind;
    QString m_temp;
    app::MainWindowState m_state;
    QMenu m_popup;
    QHash<QString, QAction*> m_items;
};

// Runs the answer on the next modal dialog of that type as soon as it is on screen.
template <typename Dialog> void whenShown(std::function<void(Dialog&)> answer)
{
    // The timer has no parent and deletes itself only once a matching dialog is found, checking
    // every 10 ms until then.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget())) {
            // Stopped and scheduled for deletion before the answer runs, so a nested event loop
            // inside the answer cannot fire it a second time.
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start();
}

} // namespace guitest
