#pragma once

class QMdiArea;
class QWidget;
class ResultWindowHost;
class frmKontrolaRozboru;

// `mnuKontrolaRozboru`, Ctrl+H: the countries, then the analysis; the grades it meets open in a
// new window, inside the area when one is given. Null when the user cancelled.
frmKontrolaRozboru* openAnalysisCheck(ResultWindowHost& host, QMdiArea* area, QWidget* parent);
