#pragma once

#include "results/WorkingTableWindow.h"
#include "search/GradeSearch.h"

namespace search
{

// The search window (`frmHledani_podle`, kind 3 by designation or 4 by standard): its input
// state asks for a designation or a standard; a search that finds grades puts them into the
// window's working table and the window into its result state, with the command set of every
// result window and the composition of the current grade. Editing a criterion returns it to
// the input state.
class SearchWindow : public results::WorkingTableWindow
{
    Q_OBJECT
public:
    SearchWindow(results::WindowContext context, SearchMode mode,
                 results::GradeTableCountries countries, QObject* parent = nullptr);
    ~SearchWindow() override;

    SearchMode mode() const { return m_search.mode(); }
    // The kinds of standard of the chosen countries, an empty entry first.
    QStringList standardKinds();

    // Searches; the number of grades found. A whole standard typed into the kind field with the
    // number field blank is split into both (see splitTypedStandard). None found: the window stays
    // in its input state and shows text notFoundText(). A failure of the server is reported and
    // counts as none.
    int search(const SearchCriteria& criteria);
    bool hasResult() const override { return m_search.hasResult(); }
    int notFoundText() const { return m_search.notFoundText(); }
    // A criterion was edited: in the result state the window goes back to its input state and
    // the marks of the old result are cleared. True when that happened.
    bool criterionEdited();
    // Text 101 or 102 in the input state; with what was searched in the result state.
    const QString& caption() const { return m_caption; }
    // The working tables, for tests and the print hand-over.
    const GradeSearch& gradeSearch() const { return m_search; }

signals:
    void captionChanged(const QString& caption);
    // The window went back to its input state.
    void inputStateEntered();

protected:
    QStringList hiddenButtons() const override;
    void updateRowButtons() override;
    QString compositionTable() const override { return m_search.compositionTable(); }
    void dropWorkingTables() override;

private:
    // The input state offers no command of the result.
    void disableToolbar();

    GradeSearch m_search;
    QString m_caption;
};

} // namespace search
