/*
 * Adapts the main window to the interface its result windows call. Most calls forward to the main
 * window's session, state, menus or MDI area, or to free functions of the search, report,
 * equivalents and mechanical code. The only state of its own is whether this host has shown the
 * progress bar, so the main window's progress bar is switched on or off only when that changes.
 * windowClosed clears the window kind and the command checks, gives the menus back through
 * windowOpened, and then hides the progress bar. logInAgain queues the reconnection instead of
 * running it at once.
 */
#include "app/MdiBrexHost.h"

#include "search/CompositionSearchFlow.h"

#include "app/MdiBrex.h"
#include "equivalents/EquivalentsOpening.h"
#include "mechanical/MechanicalOpening.h"
#include "report/ReportOpening.h"
#include "shell/MainMenuLayout.h"

#include <QAction>
#include <QComboBox>
#include <QSignalBlocker>
#include <QTimer>

MdiBrexHost::MdiBrexHost(MdiBrex& main) : m_main(main) {}

db::Connection& MdiBrexHost::connection()
{
    return m_main.session().cnCon();
}

QString MdiBrexHost::workstation() const
{
    return m_main.session().Uzivatel();
}

data::DatabaseKind MdiBrexHost::databaseKind() const
{
    return m_main.session().databaseKind();
}

QString MdiBrexHost::tempFolder() const
{
    return m_main.session().tempFolder();
}

app::MainWindowState& MdiBrexHost::state()
{
    return m_main.state();
}

app::Settings* MdiBrexHost::settings()
{
    return &m_main.settings();
}

QWidget* MdiBrexHost::ownerWindow()
{
    return &m_main;
}

QAction* MdiBrexHost::menuItem(const QString& name) const
{
    if (QAction* item = m_main.menuItem(name))
        return item;
    // The country items are made with the country list, not with the menu bar.
    return m_main.findChild<QAction*>(name);
}

QMenu* MdiBrexHost::popupMenu() const
{
    return m_main.menu(QStringLiteral("mnuPop1"));
}

QComboBox* MdiBrexHost::countryList() const
{
    return m_main.findChild<QComboBox*>(QStringLiteral("cmbZeme"));
}

void MdiBrexHost::showCountries(const QList<int>& menuItems)
{
    // The list is set, not chosen from: it must open nothing.
    m_main.state().zCombo = true;
    // Walks the country items from index 0 until no action has the next name, checking exactly
    // those whose index is in menuItems.
    for (int item = 0;; ++item) {
        QAction* country = menuItem(app::countryItemName(item));
        if (!country)
            break;
        country->setChecked(menuItems.contains(item));
    }
    if (QComboBox* list = countryList()) {
        // The blocker keeps the index change from emitting currentIndexChanged while the list is
        // being set.
        const QSignalBlocker quiet(list);
        // With one item, the list shows that index, e.g. {2} gives 2. With none or several, e.g.
        // {1,3}, it shows its last entry.
        list->setCurrentIndex(menuItems.size() == 1 ? menuItems.first() : list->count() - 1);
    }
    m_main.state().zCombo = false;
}

void MdiBrexHost::setProgress(int step)
{
    // A step of zero or less hides the bar, but only if it was shown. The sequence 0, 5, 10, 0
    // shows the bar once, sets 5 and 10, and then hides it once.
    if (step <= 0) {
        if (m_progressShown)
            m_main.ShowProgress(false);
        m_progressShown = false;
        return;
    }
    if (!m_progressShown)
        m_main.ShowProgress(true);
    m_progressShown = true;
    m_main.SetProgress(step);
}

void MdiBrexHost::windowOpened()
{
    m_main.EnableFunctionMenus(true);
    if (QAction* pop = m_main.menuItem(QStringLiteral("mnuPop1")))
        pop->setEnabled(true);
    if (QComboBox* list = countryList())
        list->setEnabled(true);
}

void MdiBrexHost::windowClosed()
{
    // The kind is cleared before the menus come back, so what they enable already sees no window
    // open.
    m_main.state().frm = app::WindowKind::None;
    m_main.ClearCommandChecks();
    windowOpened();
    setProgress(0);
}

void MdiBrexHost::filterByComposition(ResultWindowBase& window)
{
    ::filterByComposition(window);
}

void MdiBrexHost::openReport(ResultWindowBase& window, const results::PrintHandOver& rows)
{
    openReportWindow(window, rows, m_main.mdiArea());
}

void MdiBrexHost::logInAgain()
{
    // Later, not while the window that asked is still inside its own command.
    QTimer::singleShot(0, &m_main, [main = &m_main] { main->logInAfterLostConnection(); });
}

void MdiBrexHost::offerHandOvers(ResultWindowBase& window)
{
    offerEquivalentsHandOvers(window, m_main.mdiArea());
    offerMechanicalHandOver(window, m_main.mdiArea());
}

std::optional<equivalents::CompositionEntry>
MdiBrexHost::confirmEquivalentsComposition(QWidget* caller,
                                           const equivalents::CompositionEntry& stored)
{
    // The :: calls the free function of the same name, passing this host.
    return ::confirmEquivalentsComposition(*this, caller, stored);
}
