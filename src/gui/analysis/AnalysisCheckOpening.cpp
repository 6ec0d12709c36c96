/*
 * Opens the analysis-check window. The user first chooses the countries, then enters the analysis
 * in the dialog, whose check action builds a fresh result window for the countries chosen at that
 * moment. Only an accepted dialog puts the window into the area and tells the host that it opened.
 * On any cancel the host hears windowClosed instead, unless an unshown window is deleted.
 */
#include "analysis/AnalysisCheckOpening.h"

#include "analysis/AnalysisDialog.h"
#include "analysis/frmKontrolaRozboru.h"
#include "app/TextTable.h"
#include "results/ResultWindowHost.h"
#include "results/SearchCountries.h"
#include "shell/MainWindowState.h"
#include "widgets/frmZeme.h"

namespace
{

// Returns an empty optional when there is no choice of countries, and both callers treat that as a
// cancel.
std::optional<results::GradeTableCountries> askCountries(ResultWindowHost& host, QWidget* parent)
{
    gui::CountryDialogOptions options;
    options.caption = app::txt(2850);
    options.pozadi = host.state().Pozadi;
    return results::GradeTableCountries::fromChoice(
        host.databaseKind(), gui::frmZeme::choose(host.databaseKind(), options, parent));
}

} // namespace

frmKontrolaRozboru* openAnalysisCheck(ResultWindowHost& host, QMdiArea* area, QWidget* parent)
{
    host.state().fZeme = false;
    std::optional<results::GradeTableCountries> countries = askCountries(host, parent);
    if (!countries) {
        host.windowClosed();
        return nullptr;
    }
    AnalysisDialog dialog(host.databaseKind(), results::countryCaption(countries->codes()), parent);
    // Other countries are asked for in the dialog; the window is made for those of the check.
    dialog.setCountryAction([&]() -> std::optional<QString> {
        std::optional<results::GradeTableCountries> chosen = askCountries(host, &dialog);
        if (!chosen)
            return std::nullopt;
        // The lambdas capture countries by reference, so the next check builds its window for the
        // countries chosen here.
        countries = std::move(chosen);
        return results::countryCaption(countries->codes());
    });
    frmKontrolaRozboru* window = nullptr;
    dialog.setCheckAction([&](const analysis::HeatAnalysis& heat, analysis::NearMisses near) {
        // Each check replaces the window that the previous check built and nobody saw. On the
        // first check window is null and the delete does nothing.
        delete window;
        window = new frmKontrolaRozboru(host, *countries);
        const int listed = window->check().check(heat, near);
        // SearchFailed becomes -1, the negative count on which the dialog stays open without a
        // message of its own.
        return listed == analysis::AnalysisCheckWindow::SearchFailed ? -1 : listed;
    });
    if (dialog.exec() != QDialog::Accepted) {
        // A window the user never saw goes, and the main window takes its menus back with it.
        if (window)
            delete window;
        else
            host.windowClosed();
        return nullptr;
    }
    window->enterArea(area);
    window->showInFront();
    host.windowOpened();
    return window;
}
