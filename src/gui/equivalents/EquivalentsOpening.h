#pragma once

#include "equivalents/EquivalentsWindow.h"
#include "results/HandOver.h"

class QMdiArea;
class QWidget;
class ResultWindowBase;
class ResultWindowHost;
class frmEkvivalent;

// How the equivalents windows open: from the main menu with the grades of chosen countries,
// or from a result window with its marked grades.

// The main menu's way (`Ekv`): the country dialog (cancelled: no window), then a window of
// every grade of those countries, none marked, inside the area when one is given.
frmEkvivalent* openEquivalentsFromMenu(ResultWindowHost& host,
                                       equivalents::EquivalentsWindow::Kind kind, QMdiArea* area,
                                       QWidget* parent);

// `OpenEquivalentsWindow`: a window of the caller's marked grades, which starts its search as
// soon as the caller's command has returned. A composition window for one grade without
// composition is refused with text 666 and not opened.
frmEkvivalent* OpenEquivalentsWindow(ResultWindowBase& caller,
                                     equivalents::EquivalentsWindow::Kind kind,
                                     const results::HandOver& marks, QMdiArea* area);

// Gives a result window the hand-overs `EkvWER` and `EkvCHS`; the equivalents windows
// themselves hand over nothing.
void offerEquivalentsHandOvers(ResultWindowBase& window, QMdiArea* area);
