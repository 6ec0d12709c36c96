/*
 * Keeps one MdiBrexHost per main window and registers the grade-table opener. openGradeTable gets
 * its countries either from a dialog, when fCombo is set, or from the checked country item. It
 * then puts a frmTabZeme into the MDI area and opens it.
 */
#include "app/ResultWindowsSetup.h"

#include "app/MdiBrex.h"
#include "app/MdiBrexHost.h"
#include "results/frmTabZeme.h"
#include "shell/MainMenuLayout.h"

#include <QAction>
#include <QMdiSubWindow>

#include <map>
#include <memory>

MdiBrexHost& resultWindowHost(MdiBrex& main)
{
    // Each host is created on first request and erased when its main window is destroyed.
    static std::map<MdiBrex*, std::unique_ptr<MdiBrexHost>> hosts;
    auto& host = hosts[&main];
    if (!host) {
        host = std::make_unique<MdiBrexHost>(main);
        QObject::connect(&main, &QObject::destroyed, [&main] { hosts.erase(&main); });
    }
    return *host;
}

namespace
{

int checkedCountry(MdiBrexHost& host)
{
    // Returns the first checked country's index, or 0 when none is checked. With items 0 to 3 and
    // only 2 checked, the result is 2.
    for (int item = 0;; ++item) {
        QAction* country = host.menuItem(app::countryItemName(item));
        if (!country)
            return 0;
        if (country->isChecked())
            return item;
    }
}

} // namespace

void openGradeTable(MdiBrex& main)
{
    MdiBrexHost& host = resultWindowHost(main);
    std::optional<results::GradeTableCountries> countries;
    if (main.state().fCombo)
        countries = frmTabZeme::chooseCountries(host, &main);
    else
        countries =
            results::GradeTableCountries::ofItems(host.databaseKind(), {checkedCountry(host)});
    // A cancelled choice ends like a closed window, so the menus come back.
    if (!countries) {
        host.windowClosed();
        return;
    }
    main.ShowMechanicalCommandsOfMainWindow();
    auto* window = new frmTabZeme(host, *countries);
    QMdiSubWindow* child = window->enterArea(main.mdiArea());
    // If opening fails, the subwindow already in the area is closed.
    if (!window->open()) {
        child->close();
        return;
    }
    window->showInFront();
}

void installResultWindows(MdiBrex& main)
{
    main.setWindowOpener(OpenedWindow::GradeTable, [&main] { openGradeTable(main); });
}
