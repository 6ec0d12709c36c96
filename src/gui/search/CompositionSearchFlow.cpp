/*
 * Connects the composition dialog frmChemSlozEkv to result windows in four flows: a new search,
 * its correction, a filter and the entry for equivalents. Each flow builds the dialog options from
 * the host: settings, the background flag and the function menu. The two search flows install a
 * confirm action that runs the window's search and records its count in a caller's variable. That
 * way the dialog can stay open when nothing was found. The flows set host state flags around the
 * dialogs: fZeme before a new search, NactiZadani for a correction and idfChSloz before the entry
 * for equivalents.
 */
#include "CompositionSearchFlow.h"

#include "app/TextTable.h"
#include "equivalents/CompositionFilter.h"
#include "results/ResultWindowBase.h"
#include "search/frmChemSlozEkv.h"
#include "search/frmNalezeneNormy.h"
#include "shell/MainWindowState.h"
#include "widgets/frmZeme.h"

#include <QAction>
#include <QMenu>
#include <QTableView>

namespace
{

gui::CompositionDialogOptions dialogOptions(ResultWindowHost& host, const QString& caption)
{
    gui::CompositionDialogOptions options;
    options.caption = caption;
    options.settings = host.settings();
    options.pozadi = host.state().Pozadi;
    // Without this menu item the function menu is left as the options' default.
    if (QAction* functions = host.menuItem(QStringLiteral("mnuFunkce")))
        options.functionMenu = functions->menu();
    return options;
}

// Confirming searches with the window's table; nothing found keeps the entry open.
void searchOnConfirm(gui::frmChemSlozEkv& dialog, frmNalezeneNormy& window, int& found)
{
    // The action keeps references to window and found, which outlive the dialog's exec. found
    // holds the count of the last search run.
    dialog.setConfirmAction([&window, &found](const equivalents::CompositionEntry& entry) {
        found = window.foundStandards().search(entry);
        if (found == equivalents::FoundStandardsWindow::SearchFailed)
            return equivalents::Confirmation::failed(); // said by the window
        return found > 0 ? equivalents::Confirmation::accepted()
                         : equivalents::Confirmation::nothingFound();
    });
}

} // namespace

frmNalezeneNormy* openCompositionSearch(ResultWindowHost& host, QMdiArea* area, QWidget* parent)
{
    host.state().fZeme = false;
    gui::CountryDialogOptions countryOptions;
    countryOptions.caption = app::txt(517);
    countryOptions.pozadi = host.state().Pozadi;
    const auto countries = results::GradeTableCountries::fromChoice(
        host.databaseKind(), gui::frmZeme::choose(host.databaseKind(), countryOptions, parent));
    // A cancelled country choice is reported to the host as a closed window.
    if (!countries) {
        host.windowClosed();
        return nullptr;
    }
    // The window takes its number now: the search names its table and entry file with it.
    auto* window = new frmNalezeneNormy(host, *countries);
    // The empty caption gives the dialog its default title, text 103.
    gui::frmChemSlozEkv dialog(host.databaseKind(), dialogOptions(host, QString()), parent);
    int found = 0;
    searchOnConfirm(dialog, *window, found);
    if (dialog.exec() != QDialog::Accepted) {
        // The window was neither placed in the area nor announced to the host, so it is only
        // deleted.
        delete window;
        return nullptr;
    }
    // Only a confirmed search that found grades reaches this point, and the window is shown with
    // them.
    window->enterArea(area);
    window->showInFront();
    host.windowOpened();
    return window;
}

void correctCompositionSearch(frmNalezeneNormy& window)
{
    ResultWindowHost& host = window.host();
    // NactiZadani is raised for the whole correction and lowered once the dialog has closed.
    host.state().NactiZadani = true;
    gui::frmChemSlozEkv dialog(host.databaseKind(), dialogOptions(host, QString()), &window);
    // The window's stored entry fills the dialog's entry. entryChanged then makes the grid re-read
    // it and opens the first limit cell.
    window.foundStandards().loadEntry(dialog.entry());
    dialog.entryChanged();
    // -1 marks that no search ran, so only a search that found 0 leads to showTable.
    int found = -1;
    searchOnConfirm(dialog, window, found);
    dialog.exec();
    host.state().NactiZadani = false;
    // A correction that found nothing emptied the table: the window shows it so.
    if (found == 0)
        window.foundStandards().showTable();
}

void filterByComposition(ResultWindowBase& window)
{
    ResultWindowHost& host = window.host();
    // Titled with what it does: the filter narrows the window by a composition.
    gui::frmChemSlozEkv dialog(host.databaseKind(), dialogOptions(host, app::txt(2630)), &window);
    // The filter runs only on OK, but the grid gets the focus back either way.
    if (dialog.exec() == QDialog::Accepted)
        equivalents::FilChemSloz(window.commands(), dialog.entry());
    window.grid()->setFocus();
}

std::optional<equivalents::CompositionEntry>
confirmEquivalentsComposition(ResultWindowHost& host, QWidget* caller,
                              const equivalents::CompositionEntry& stored)
{
    host.state().idfChSloz = 0;
    gui::CompositionDialogOptions options = dialogOptions(host, app::txt(385));
    // restoreTo makes the dialog start with the stored entry and makes its Reset button restore
    // it.
    options.restoreTo = stored;
    gui::frmChemSlozEkv dialog(host.databaseKind(), std::move(options), caller);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.entry();
}
