/*
 * Registers an opener that captures the main window and the host by reference, so both must
 * outlive it.
 */
#include "app/MechanicalWindowSetup.h"

#include "app/MdiBrex.h"
#include "mechanical/MechanicalOpening.h"

void installMechanicalWindow(MdiBrex& main, ResultWindowHost& host)
{
    main.setWindowOpener(OpenedWindow::MechanicalProperties,
                         [&main, &host] { openMechanicalFromMenu(host, main.mdiArea()); });
}
