/*
 * Opens the mechanical-properties window in one of its two modes and lets result windows hand
 * their marked grades to it. Each opener builds a frmMechTep and asks its MechanicalWindow to
 * open. On any outcome other than Opened, it deletes the window and returns null. Only a window
 * that opened is placed in the MDI area and brought to the front.
 */
#include "mechanical/MechanicalOpening.h"

#include "app/TextTable.h"
#include "mechanical/frmMechTep.h"
#include "widgets/FrmMBox.h"

#include <QTabWidget>
#include <QTableView>

using mechanical::MechanicalWindow;

frmMechTep* openMechanicalFromMenu(ResultWindowHost& host, QMdiArea* area)
{
    auto* window = new frmMechTep(host, MechanicalWindow::Mode::Browse);
    const MechanicalWindow::Outcome opened = window->mechanicalWindow().openBrowse();
    // Only NoCountryData is reported here, with text 510; any other failed outcome closes the
    // window without a message.
    if (opened != MechanicalWindow::Outcome::Opened) {
        if (opened == MechanicalWindow::Outcome::NoCountryData)
            ShowMessage(nullptr, app::txt(510));
        delete window;
        // The host hears windowClosed for the deleted window on this path; the marks path below
        // deletes without telling the host.
        host.windowClosed();
        return nullptr;
    }
    window->showAllTypes();
    window->enterArea(area);
    window->showInFront();
    host.windowOpened();
    return window;
}

frmMechTep* OpenMechanicalWindow(ResultWindowBase& caller, const results::HandOver& marks,
                                 QMdiArea* area)
{
    auto* window = new frmMechTep(caller.host(), MechanicalWindow::Mode::MarkedGrades);
    window->setCallerCaption(caller.windowTitle());
    const MechanicalWindow::Outcome opened = window->mechanicalWindow().openFromMarks(marks);
    if (opened != MechanicalWindow::Outcome::Opened) {
        delete window;
        // Only NoProperties gets text 504 over the caller; other failures return null silently.
        if (opened == MechanicalWindow::Outcome::NoProperties)
            ShowMessage(&caller, app::txt(504));
        return nullptr;
    }
    window->enterArea(area);
    window->showInFront();
    window->tabs()->setCurrentIndex(frmMechTep::BasicTab);
    window->grid()->setFocus();
    return window;
}

void offerMechanicalHandOver(ResultWindowBase& window, QMdiArea* area)
{
    if (window.commands().kind() == app::WindowKind::MechanicalProperties)
        return;
    // The opener keeps a reference to this window, so it is valid only as long as the window
    // lives.
    window.commands().setHandOverOpener(results::HandOverTarget::MechanicalProperties,
                                        [&window, area](const results::HandOver& marks) {
                                            OpenMechanicalWindow(window, marks, area);
                                        });
}
