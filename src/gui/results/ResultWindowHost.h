#pragma once

#include "data/ElementLists.h"
#include "equivalents/CompositionEntry.h"
#include "results/PrintHandOver.h"

#include <QList>
#include <QString>

#include <optional>

class QAction;
class QMenu;
class QWidget;
class ResultWindowBase;

namespace app
{
class Settings;
struct MainWindowState;
} // namespace app

namespace db
{
class Connection;
}

// What a result window takes from the main window around it: the session, the process-wide
// values, the popup menu it keeps in step with its toolbar, the country menu and the status
// bar. The program's main window provides it (MdiBrexHost); tests provide their own.
class ResultWindowHost
{
public:
    virtual ~ResultWindowHost() = default;

    virtual db::Connection& connection() = 0;            // `cnCon`
    virtual QString workstation() const = 0;             // `Uzivatel`
    virtual data::DatabaseKind databaseKind() const = 0; // from `Databaze`
    virtual QString tempFolder() const = 0;              // the windows' files
    virtual app::MainWindowState& state() = 0;           // `frm`, `MaxView`, `fDotazy` …
    virtual app::Settings* settings() = 0;               // window positions; may be null
    // The window that owns the query information; null for none.
    virtual QWidget* ownerWindow() = 0;

    // An item of the main window's menus by name (`mnuPop1`, `mnuVyhl`, `mnuZeme(3)` …);
    // null when the host has no such item.
    virtual QAction* menuItem(const QString& name) const = 0;
    // The popup menu `mnuPop1`; null when the host has none.
    virtual QMenu* popupMenu() const = 0;
    // True when the host's menus carry the command shortcuts (F2 … F12, Ctrl+…); otherwise the
    // window answers them itself.
    virtual bool handlesCommandKeys() const = 0;

    // `RestoreCountryMenu`: the country menu shows these items checked, the country list the
    // one country or "< Výběr >".
    virtual void showCountries(const QList<int>& menuItems) = 0;

    // Status-bar progress 1 … 10; 0 hides it.
    virtual void setProgress(int step) = 0;
    // A result window has finished opening: the window-opening menus and the country list
    // are offered again.
    virtual void windowOpened() = 0;
    // A result window has closed (`ClearCommandChecks`, kind code 10, menus offered again).
    virtual void windowClosed() = 0;

    // `FilChemSloz`: the composition entry whose confirmation filters the window. The entry
    // dialog belongs to the searches, which stand above the result windows.
    virtual void filterByComposition(ResultWindowBase& window) = 0;

    // `TiskSes`: opens the report window of the rows the window handed over. A host without
    // reports leaves the window's command without effect.
    virtual void openReport(ResultWindowBase& window, const results::PrintHandOver& rows)
    {
        Q_UNUSED(window)
        Q_UNUSED(rows)
    }
    // The connection to the server was lost and the user chose to log in again: the host
    // closes its windows and asks for the login, whose start-up clears what they left behind.
    // A host without a login leaves it at the message.
    virtual void logInAgain() {}
    // `EkvWER`, `EkvCHS`: gives the window's command set the openers of the equivalents
    // windows it hands its marked records to. A host without them offers no hand-over.
    virtual void offerHandOvers(ResultWindowBase& window) { Q_UNUSED(window) }
    // The composition entry of a search for equivalents, starting from the source grade's
    // composition: the confirmed entry, nullopt when cancelled (or when the host has none).
    virtual std::optional<equivalents::CompositionEntry>
    confirmEquivalentsComposition(QWidget* caller, const equivalents::CompositionEntry& stored)
    {
        Q_UNUSED(caller)
        Q_UNUSED(stored)
        return std::nullopt;
    }
};
