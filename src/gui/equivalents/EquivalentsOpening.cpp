/*
 * Opens equivalents windows in two ways and connects result windows to the second. From the menu,
 * the country dialog chooses the countries, and the window loads every grade of them, enters the
 * area, comes to the front and browses. Each failure there reports windowClosed to the host and
 * returns null. From a result window, the window loads the marked grades and defers its search
 * through a zero-delay timer. offerEquivalentsHandOvers registers one opener per kind on a result
 * window's commands.
 */
#include "equivalents/EquivalentsOpening.h"

#include "app/TextTable.h"
#include "equivalents/frmEkvivalent.h"
#include "shell/MainWindowState.h"
#include "widgets/FrmMBox.h"
#include "widgets/frmZeme.h"

#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

using Kind = equivalents::EquivalentsWindow::Kind;

frmEkvivalent* openEquivalentsFromMenu(ResultWindowHost& host, Kind kind, QMdiArea* area,
                                       QWidget* parent)
{
    host.state().fZeme = false;
    gui::CountryDialogOptions options;
    options.caption = app::txt(517);
    options.pozadi = host.state().Pozadi;
    const auto countries = results::GradeTableCountries::fromChoice(
        host.databaseKind(), gui::frmZeme::choose(host.databaseKind(), options, parent));
    // With no countries the host hears windowClosed, as on every failed opening from the menu.
    if (!countries) {
        host.windowClosed();
        return nullptr;
    }
    auto* window = new frmEkvivalent(host, kind, *countries, true);
    // The window has not yet entered the area, so a failed load only needs deleting.
    if (!window->equivalentsWindow().openForCountries()) {
        delete window;
        host.windowClosed();
        return nullptr;
    }
    window->enterArea(area);
    window->showInFront();
    window->commands().Browse();
    host.windowOpened();
    return window;
}

frmEkvivalent* OpenEquivalentsWindow(ResultWindowBase& caller, Kind kind,
                                     const results::HandOver& marks, QMdiArea* area)
{
    ResultWindowHost& host = caller.host();
    // Uses the caller's countries, so no dialog is shown.
    auto* window = new frmEkvivalent(host, kind, caller.countries(), false);
    window->setCallerCaption(caller.windowTitle());
    using Outcome = equivalents::EquivalentsWindow::Outcome;
    const Outcome opened = window->equivalentsWindow().openFromMarks(marks);
    // Every outcome other than Found deletes the window before it is shown; only NoComposition
    // tells the user why.
    if (opened != Outcome::Found) {
        delete window;
        if (opened == Outcome::NoComposition)
            ShowMessage(&caller, app::txt(666), 3);
        return nullptr;
    }
    window->enterArea(area);
    window->showInFront();
    // The search asks for countries and a composition: it runs once the caller's command,
    // which holds its marks for the hand-over, has returned.
    QPointer<frmEkvivalent> searching(window);
    QTimer::singleShot(0, window, [searching] {
        if (searching)
            searching->Ekviv();
    });
    return window;
}

void offerEquivalentsHandOvers(ResultWindowBase& window, QMdiArea* area)
{
    // An equivalents window gets no equivalents hand-overs of its own.
    const app::WindowKind kind = window.commands().kind();
    if (kind == app::WindowKind::EquivalentsBySimilarity ||
        kind == app::WindowKind::EquivalentsByComposition)
        return;
    for (const Kind target : {Kind::Similarity, Kind::Composition}) {
        window.commands().setHandOverOpener(
            target == Kind::Similarity ? results::HandOverTarget::EquivalentsBySimilarity
                                       : results::HandOverTarget::EquivalentsByComposition,
            [&window, target, area](const results::HandOver& marks) {
                // Each opener captures its target kind by value, and the window and area by
                // reference, for the later call.
                OpenEquivalentsWindow(window, target, marks, area);
            });
    }
}
