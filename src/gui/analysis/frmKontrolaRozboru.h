#pragma once

#include "analysis/AnalysisCheckWindow.h"
#include "results/ResultWindowBase.h"

class QPushButton;
class QTableWidget;

// `frmKontrolaRozboru` (kind 8): the grades a heat analysis meets, best fit first within each
// country, with every element of the current grade under the grid: its range, the measured
// value, whether it lies inside and the margin in per cent of the range.
class frmKontrolaRozboru : public ResultWindowBase
{
    Q_OBJECT
public:
    frmKontrolaRozboru(ResultWindowHost& host, results::GradeTableCountries countries,
                       QWidget* parent = nullptr);

    analysis::AnalysisCheckWindow& check() const;
    QTableWidget* detailPane() const { return m_detail; }

protected:
    void onTableLoaded() override;
    void onDisplayModeChanged(results::DisplayMode mode) override;
    void changeEvent(QEvent* event) override;

private:
    void NactiTexty();
    void renderChecks();

    QTableWidget* m_detail;
    QPushButton* m_close;
};
