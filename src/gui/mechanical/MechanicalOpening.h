#pragma once

#include "results/HandOver.h"

class QMdiArea;
class ResultWindowBase;
class ResultWindowHost;
class frmMechTep;

// How the mechanical-properties window opens: from the main menu to browse every Czech grade
// with mechanical data by material type, or from a result window with its marked grades.

// `mnuMechVlast`, Ctrl+M: the browse mode; text 510 and no window when no grade has data.
frmMechTep* openMechanicalFromMenu(ResultWindowHost& host, QMdiArea* area);

// `OpenMechanicalWindow`: the caller's marked grades that have mechanical data, on tab 1;
// text 504 and no window when none has.
frmMechTep* OpenMechanicalWindow(ResultWindowBase& caller, const results::HandOver& marks,
                                 QMdiArea* area);

// Gives a result window the hand-over `MechTep`; the properties window itself hands over none.
void offerMechanicalHandOver(ResultWindowBase& window, QMdiArea* area);
