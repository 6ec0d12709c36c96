#pragma once

#include "equivalents/EquivalentsWindow.h"
#include "results/ResultWindowBase.h"

class EquivalentDetailPane;
class FoundGridModel;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

// `frmEkvivalent` (kind 0 by similarity characters, 1 by chemical composition): the source
// grades on the left (`tdbCSK`), the grades found for them on the right (`tdbEkv`), which the
// window shows once a search found any; below them the detail display of both grades.
class frmEkvivalent : public ResultWindowBase
{
    Q_OBJECT
public:
    using Kind = equivalents::EquivalentsWindow::Kind;

    // openedFromMenu: the main menu opened the window (`Ekv`) and its source grades are every
    // grade of its countries; otherwise another window handed it its marked grades.
    frmEkvivalent(ResultWindowHost& host, Kind kind, results::GradeTableCountries countries,
                  bool openedFromMenu, QWidget* parent = nullptr);

    equivalents::EquivalentsWindow& equivalentsWindow() const;
    QTableView* foundGrid() const { return m_foundGrid; }
    FoundGridModel* foundModel() const { return m_foundModel; }
    QComboBox* accuracyCombo() const { return m_accuracy; }
    EquivalentDetailPane* detailPane() const { return m_detail; }
    bool resultsShown() const;
    // The countries of the last search (text 373) once there was one.
    QString countryText() const override;

    // `Ekviv`: the country dialog, then the search of the window's kind and its messages.
    void Ekviv() override;
    // The caption of the window that handed over its grades; the window's caption adds the
    // kind to it. Empty for a window of the main menu.
    void setCallerCaption(const QString& caption);

protected:
    void onTableLoaded() override;
    void onCurrentRowChanged(int row) override;
    void onDisplayModeChanged(results::DisplayMode mode) override;
    void changeEvent(QEvent* event) override;

private:
    void NactiTexty();
    void countriesCancelled();
    void showResults(bool shown);
    // The height of the grids, and of the detail display while it is shown.
    void fitHeight();
    void onFoundLoaded();
    // Captions, widths, hidden and merged columns of the found grid.
    void applyFoundLayout();
    void onFoundRowChanged(int row);
    void chooseAccuracy(int index);
    void showDetail(int foundRow);
    void reportSearchFailure();
    void closeWindow();

    Kind m_kind;
    bool m_openedFromMenu;
    QLabel* m_designation[2];
    QLineEdit* m_text[2];
    QLabel* m_materialCaption[2];
    QLineEdit* m_material[2];
    QLabel* m_accuracyCaption;
    QComboBox* m_accuracy;
    QLabel* m_foundCounter;
    QTableView* m_foundGrid;
    FoundGridModel* m_foundModel;
    QWidget* m_resultSide;
    EquivalentDetailPane* m_detail;
    int m_shownAccuracy = 5;
    bool m_syncing = false;
    QString m_lastFailure;
    QString m_callerCaption;
};
