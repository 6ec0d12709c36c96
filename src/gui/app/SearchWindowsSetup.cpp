/*
 * Wires the main window's four search commands to openers: the two text searches go through
 * openSearchWindow, which asks for countries before any window exists, and the composition search
 * and analysis check go to their own flows with the same host and MDI area.
 */
#include "app/SearchWindowsSetup.h"

#include "analysis/AnalysisCheckOpening.h"
#include "app/MdiBrex.h"
#include "search/CompositionSearchFlow.h"
#include "search/frmHledani_podle.h"

#include <QLineEdit>

void openSearchWindow(MdiBrex& main, ResultWindowHost& host, search::SearchMode mode)
{
    const auto countries = frmHledani_podle::chooseCountries(host, mode, &main);
    // Cancelled: no window is made, but the host still gets windowClosed.
    if (!countries) {
        host.windowClosed();
        return;
    }
    auto* window = new frmHledani_podle(host, mode, *countries);
    window->enterArea(main.mdiArea());
    window->showInFront();
    // Focus goes to the first field of the chosen mode; without a child of that name it stays
    // where showInFront left it.
    const char* first = mode == search::SearchMode::Designation ? "txtOznaceni" : "txtDruhNormy";
    if (auto* field = window->findChild<QLineEdit*>(QLatin1String(first)))
        field->setFocus();
}

void installSearchWindows(MdiBrex& main, ResultWindowHost& host)
{
    // Each lambda keeps main and host by reference, so both must outlive the openers.
    main.setWindowOpener(OpenedWindow::SearchByDesignation, [&main, &host] {
        openSearchWindow(main, host, search::SearchMode::Designation);
    });
    main.setWindowOpener(OpenedWindow::SearchByStandard, [&main, &host] {
        openSearchWindow(main, host, search::SearchMode::Standard);
    });
    main.setWindowOpener(OpenedWindow::CompositionSearch,
                         [&main, &host] { openCompositionSearch(host, main.mdiArea(), &main); });
    main.setWindowOpener(OpenedWindow::AnalysisCheck,
                         [&main, &host] { openAnalysisCheck(host, main.mdiArea(), &main); });
}
