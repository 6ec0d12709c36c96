#pragma once

#include "equivalents/FoundStandardsWindow.h"
#include "results/GradeTableCountries.h"
#include "results/ResultWindowBase.h"

class CompositionPane;
class QPushButton;

// `frmNalezeneNormy` (kind 2): the grades found by a search by chemical composition, with the
// composition of the current grade under the grid and the correction of the search
// (`Oprava`). The window exists before its first search, which names the working table with
// its number; it is shown once that search has found grades.
class frmNalezeneNormy : public ResultWindowBase
{
    Q_OBJECT
public:
    frmNalezeneNormy(ResultWindowHost& host, results::GradeTableCountries countries,
                     QWidget* parent = nullptr);

    equivalents::FoundStandardsWindow& foundStandards() const;

    // Opens the composition entry with the search shown, for correction.
    void Oprava() override;

    CompositionPane* compositionPane() const { return m_pane; }

protected:
    void onTableLoaded() override;
    void onDisplayModeChanged(results::DisplayMode mode) override;
    void onActivated() override;
    QString baseCriteriaFile() const override { return foundStandards().criteriaFileName(); }
    void changeEvent(QEvent* event) override;

private:
    void NactiTexty();

    CompositionPane* m_pane;
    QPushButton* m_close;
};
