#pragma once

#include "results/GradeTableCountries.h"
#include "results/ResultWindowBase.h"
#include "search/SearchWindow.h"

#include <optional>

class CompositionPane;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// `frmHledani_podle`: the search by designation (kind 3) or by standard (kind 4). A small
// input form first; a search that finds grades grows the window to its result grid with the
// commands of every result window and, on demand, the composition of the current grade beside
// it. Editing a criterion shrinks it back to the input form.
class frmHledani_podle : public ResultWindowBase
{
    Q_OBJECT
public:
    frmHledani_podle(ResultWindowHost& host, search::SearchMode mode,
                     results::GradeTableCountries countries, QWidget* parent = nullptr);

    // The country dialog, captioned with the window's caption; nothing when cancelled.
    static std::optional<results::GradeTableCountries>
    chooseCountries(ResultWindowHost& host, search::SearchMode mode, QWidget* parent);

    search::SearchWindow& searchWindow() const;

    // The click of the search button (`SSCommand3` or `SSCommand2`).
    void search();

    CompositionPane* compositionPane() const { return m_pane; }

protected:
    // Without a result the window has nothing to command.
    bool acceptsCommands() const override;
    // The form fits what it shows, never the whole area.
    QSize openingSize() const override { return {}; }
    void onTableLoaded() override;
    void onDisplayModeChanged(results::DisplayMode mode) override;
    void onActivated() override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void NactiTexty();
    void criterionEdited(QLabel* label);
    // Nothing was found: the nearest designations (or standards) that exist, one of which the
    // user may search at once; else only the message that nothing was found.
    void offerNearestDesignations();
    void showInputState();
    void showResultState();
    void fitFrame();
    void showKinds();
    void takeKind();
    QLineEdit* firstField() const;

    search::SearchMode m_mode;
    QLabel* m_designationLabel;
    QLineEdit* m_designation;
    QLabel* m_kindLabel;
    QLineEdit* m_kind;
    QListWidget* m_kinds;
    QLabel* m_numberLabel;
    QLineEdit* m_number;
    QPushButton* m_search;
    QPushButton* m_close;
    QPushButton* m_showComposition;
    QPushButton* m_hideComposition;
    QWidget* m_results;
    CompositionPane* m_pane;
};
