#pragma once

#include "ResultWindowBase.h"
#include "results/GradeTable.h"
#include "results/GradeTableLayout.h"

#include <optional>

class QPushButton;
class QTextEdit;

// The grade table of chosen countries `frmTabZeme`: every grade of one country, of several or
// of all, in three display modes, with the composition of the current grade in the detail pane.
class frmTabZeme : public ResultWindowBase
{
    Q_OBJECT
public:
    frmTabZeme(ResultWindowHost& host, results::GradeTableCountries countries,
               QWidget* parent = nullptr);

    // Asks the country dialog `frmZeme` which countries to show; nothing when cancelled.
    static std::optional<results::GradeTableCountries> chooseCountries(ResultWindowHost& host,
                                                                       QWidget* parent);

    // Makes the base table and shows it. False when that failed; the failure was shown and the
    // window is to be closed.
    bool open();

    results::GradeTable& gradeTable() const;

    QTextEdit* detailPane() const { return m_detail; }

protected:
    void onTableLoaded() override;
    void onCurrentRowChanged(int row) override;
    void onDisplayModeChanged(results::DisplayMode mode) override;
    void onActivated() override;
    QSize openingSize() const override { return minimumSize(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyMode();
    void showDetail(int row);

    QTextEdit* m_detail;
    QPushButton* m_close;
    QWidget* m_paneCounters;
    QWidget* m_bottomCounters;
    QWidget* m_pane = nullptr; // the counters and the detail pane under the splitter
    bool m_merge = false;
};
