#include "app/ResultWindowsSetup.h"

#include "app/MdiBrex.h"
#include "app/MdiBrexHost.h"
#include "controls/Twips.h"
#include "results/frmTabZeme.h"
#include "shell/MainMenuLayout.h"
#include "widgets/FormPosition.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <map>
#include <memory>

MdiBrexHost& resultWindowHost(MdiBrex& main)
{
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
    if (!countries) {
        host.windowClosed();
        return;
    }
    main.ShowMechanicalCommandsOfMainWindow();
    auto* window = new frmTabZeme(host, *countries);
    QMdiSubWindow* child = main.mdiArea()->addSubWindow(window);
    child->setObjectName(window->objectName());
    child->setAttribute(Qt::WA_DeleteOnClose);
    if (!window->open()) {
        child->close();
        return;
    }
    child->resize(window->minimumSize() + (child->size() - window->size()));
    restoreFormPosition(child, main.settings());
    window->show();
    child->show();
    main.mdiArea()->setActiveSubWindow(child);
}

void installResultWindows(MdiBrex& main)
{
    main.setWindowOpener(OpenedWindow::GradeTable, [&main] { openGradeTable(main); });
}
