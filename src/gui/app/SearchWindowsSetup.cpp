#include "app/SearchWindowsSetup.h"

#include "app/MdiBrex.h"
#include "search/CompositionSearchFlow.h"
#include "search/frmHledani_podle.h"
#include "widgets/FormPosition.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>

void openSearchWindow(MdiBrex& main, ResultWindowHost& host, search::SearchMode mode)
{
    const auto countries = frmHledani_podle::chooseCountries(host, mode, &main);
    if (!countries) {
        host.windowClosed();
        return;
    }
    auto* window = new frmHledani_podle(host, mode, *countries);
    QMdiSubWindow* child = main.mdiArea()->addSubWindow(window);
    child->setObjectName(window->objectName());
    child->setAttribute(Qt::WA_DeleteOnClose);
    if (host.settings())
        restoreFormPosition(child, *host.settings());
    // The window keeps the size of its form or of its result: it opens where it was, never
    // over the whole area.
    child->setWindowState(child->windowState() & ~Qt::WindowMaximized);
    window->show();
    child->show();
    child->adjustSize();
    main.mdiArea()->setActiveSubWindow(child);
    const char* first = mode == search::SearchMode::Designation ? "txtOznaceni" : "txtDruhNormy";
    if (auto* field = window->findChild<QLineEdit*>(QLatin1String(first)))
        field->setFocus();
}

void installSearchWindows(MdiBrex& main, ResultWindowHost& host)
{
    main.setWindowOpener(OpenedWindow::SearchByDesignation, [&main, &host] {
        openSearchWindow(main, host, search::SearchMode::Designation);
    });
    main.setWindowOpener(OpenedWindow::SearchByStandard, [&main, &host] {
        openSearchWindow(main, host, search::SearchMode::Standard);
    });
    main.setWindowOpener(OpenedWindow::CompositionSearch,
                         [&main, &host] { openCompositionSearch(host, main.mdiArea(), &main); });
}
