#pragma once

#include "ResultWindowBase.h"
#include "results/GradeTable.h"
#include "results/GradeTableLayout.h"

#include <optional>

class QLabel;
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
    QString countryText() const override;
    QStringList countryCodes() const override;
    bool offers(const QString& procedure) const override;
    void FilChemSloz() override;

    QTextEdit* detailPane() const { return m_detail; }
    // The counters of the mode in force: above the pane or at the bottom.
    QString recordCounter() const;
    QString markedCounter() const;

protected:
    void onTableLoaded() override;
    void onCurrentRowChanged(int row) override;
    void onDisplayModeChanged(results::DisplayMode mode) override;
    void onCountersChanged() override;
    void onActivated() override;
    results::MenuSyncContext menuSyncContext() const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyMode();
    void sizeColumns();
    void showDetail(int row);

    results::GradeTableCountries m_countries;
    QTextEdit* m_detail;
    QLabel* m_label1;
    QLabel* m_label2;
    QLabel* m_label3;
    QLabel* m_label4;
    QPushButton* m_close;
    QWidget* m_paneCounters;
    QWidget* m_bottomCounters;
    bool m_merge = false;
};
