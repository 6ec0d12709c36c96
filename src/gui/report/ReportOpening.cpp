/*
 * Creates a report window for the rows a result window handed over, titled after the caller and
 * carrying its kind, table and row order. Without an MDI area it is shown as a top-level window.
 * Inside an area, the subwindow deletes itself on close, and its activation changes are relayed to
 * the report window so the host's menus follow the focus.
 */
#include "report/ReportOpening.h"

#include "app/TextTable.h"
#include "report/frmTiskSestava.h"
#include "results/ResultWindowBase.h"

#include <QMdiArea>
#include <QMdiSubWindow>

frmTiskSestava* openReportWindow(ResultWindowBase& caller, const results::PrintHandOver& rows,
                                 QMdiArea* area)
{
    auto* window = new frmTiskSestava(
        caller.host(), {caller.windowTitle(), caller.commands().kind(), {rows.table, rows.order}},
        caller.commands().context().jazykData);
    if (!area) {
        window->show();
        return window;
    }
    QMdiSubWindow* child = area->addSubWindow(window);
    child->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(child, &QMdiSubWindow::windowStateChanged, window,
                     [window](Qt::WindowStates before, Qt::WindowStates now) {
                         // Only transitions matter: a change into WindowActive calls activated, a
                         // change out calls deactivated, and state changes that leave activity as
                         // it was call neither.
                         if (!(before & Qt::WindowActive) && (now & Qt::WindowActive))
                             window->activated();
                         else if ((before & Qt::WindowActive) && !(now & Qt::WindowActive))
                             window->deactivated();
                     });
    child->show();
    area->setActiveSubWindow(child);
    // Also called directly; activated only sets a flag, the host state and the menus, so a second
    // call from the relay repeats the same settings.
    window->activated();
    return window;
}
