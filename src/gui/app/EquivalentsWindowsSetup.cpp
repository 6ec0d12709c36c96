/*
 * Registers two openers on the main window that open the similarity or the composition equivalents
 * window in its MDI area through the host. Both lambdas keep references, so the main window and
 * host must outlive them.
 */
#include "app/EquivalentsWindowsSetup.h"

#include "app/MdiBrex.h"
#include "equivalents/EquivalentsOpening.h"

void installEquivalentsWindows(MdiBrex& main, ResultWindowHost& host)
{
    using Kind = equivalents::EquivalentsWindow::Kind;
    main.setWindowOpener(OpenedWindow::EquivalentsBySimilarity, [&main, &host] {
        openEquivalentsFromMenu(host, Kind::Similarity, main.mdiArea(), &main);
    });
    main.setWindowOpener(OpenedWindow::EquivalentsByComposition, [&main, &host] {
        openEquivalentsFromMenu(host, Kind::Composition, main.mdiArea(), &main);
    });
}
