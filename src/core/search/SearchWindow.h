#pragma once

#include "results/CommandSet.h"
#include "results/CompositionDetail.h"
#include "results/GradeTableCountries.h"
#include "search/GradeSearch.h"

namespace search
{

// The search window (`frmHledani_podle`, kind 3 by designation or 4 by standard): its input
// state asks for a designation or a standard; a search that finds grades puts them into the
// window's working table and the window into its result state, with the command set of every
// result window and the composition of the current grade. Editing a criterion returns it to
// the input state.
class SearchWindow : public results::CommandSet
{
    Q_OBJECT
public:
    SearchWindow(results::WindowContext context, SearchMode mode,
                 results::GradeTableCountries countries, QObject* parent = nullptr);
    ~SearchWindow() override;

    SearchMode mode() const { return m_search.mode(); }
    data::DatabaseKind databaseKind() const { return m_countries.kind(); }
    const results::GradeTableCountries& countries() const { return m_countries; }
    // The countries searched, for the query information.
    QString countryText() const;
    // The kinds of standard of the chosen countries, an empty entry first.
    QStringList standardKinds();

    // Searches; the number of grades found. None found: the window stays in its input state
    // and shows text notFoundText(). A failure of the server is reported and counts as none.
    // countryListText: the text of the main window's country list.
    int search(const SearchCriteria& criteria, const QString& countryListText = QString());
    bool hasResult() const { return m_search.hasResult(); }
    int notFoundText() const { return m_search.notFoundText(); }
    // A criterion was edited: in the result state the window goes back to its input state and
    // the marks of the old result are cleared. True when that happened.
    bool criterionEdited();
    // Text 101 or 102 in the input state; with what was searched in the result state.
    const QString& caption() const { return m_caption; }
    // The working tables, for tests and the print hand-over.
    const GradeSearch& gradeSearch() const { return m_search; }

    // The composition of the current grade, kept up to date while the pane is shown.
    const results::CompositionDetail& composition() const { return m_composition; }

signals:
    void captionChanged(const QString& caption);
    void compositionChanged();
    // The window went back to its input state.
    void inputStateEntered();

protected:
    QStringList hiddenButtons() const override;
    void updateRowButtons() override;
    void dropOwnObjects() override;

private:
    void refreshComposition();
    void dropHistory();
    // The input state offers no command of the result.
    void disableToolbar();

    results::GradeTableCountries m_countries;
    GradeSearch m_search;
    results::CompositionDetail m_composition;
    QString m_caption;
};

} // namespace search
