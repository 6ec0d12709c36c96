#pragma once

#include "results/PrintHandOver.h"

class QMdiArea;
class ResultWindowBase;
class frmTiskSestava;

// `TiskSes`: the report window of the rows a result window handed over, in the area when one is
// given, captioned after its caller and shown in front.
frmTiskSestava* openReportWindow(ResultWindowBase& caller, const results::PrintHandOver& rows,
                                 QMdiArea* area);
