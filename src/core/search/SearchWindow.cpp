#include "search/SearchWindow.h"

#include "results/RowHandOverButtons.h"
#include "results/SearchCountries.h"
#include "search/StandardSplit.h"

namespace search
{

SearchWindow::SearchWindow(results::WindowContext context, SearchMode mode,
                           results::GradeTableCountries countries, QObject* parent)
    : WorkingTableWindow(std::move(context), windowKindOf(mode), std::move(countries),
                         AllRowsComposition::NotOffered, parent),
      m_search(connection(), mode, this->context().workstation, CisSoub(),
               this->context().jazykData),
      m_caption(m_search.inputCaption())
{
    setDisplayMode(results::DisplayMode::Basic);
    disableToolbar();
}

SearchWindow::~SearchWindow()
{
    unload();
}

QStringList SearchWindow::standardKinds()
{
    try {
        return results::standardKinds(connection(), countries().codes());
    } catch (const std::exception& error) {
        reportFailure(error);
        return {QString()};
    }
}

int SearchWindow::search(const SearchCriteria& typed)
{
    // The kinds are read only when the kind field may hold a whole standard.
    const bool wholeStandard = mode() == SearchMode::Standard &&
                               typed.standardNumber.trimmed().isEmpty() &&
                               typed.standardKind.trimmed().contains(QLatin1Char(' '));
    const SearchCriteria criteria =
        wholeStandard ? splitTypedStandard(typed, standardKinds()) : typed;
    if (m_search.criterion(criteria, countries().codes()).isEmpty())
        return 0;
    criterionEdited();
    int found = 0;
    try {
        dropHistoryObjects(m_search.workingTable(), DropFailure::Thrown);
        found = m_search.run(criteria, countries().codes());
    } catch (const std::exception& error) {
        reportFailure(error);
        dropWorkingTables();
        return 0;
    }
    if (found == 0)
        return 0;
    // The command set shows the new table as its base: history, find and marks start anew.
    if (!open(m_search.baseStatement()))
        return 0;
    // The commands the result state adds to those the command set keeps in step.
    toolbarState().setEnabled(QStringLiteral("tlbZob"), true);
    toolbarState().setEnabled(QStringLiteral("tlbDotaz"), true);
    setDisplayMode(displayMode());
    m_caption = m_search.resultCaption(criteria);
    emit captionChanged(m_caption);
    return found;
}

bool SearchWindow::criterionEdited()
{
    if (!m_search.criterionEdited())
        return false;
    forgetShownResult();
    disableToolbar();
    m_caption = m_search.inputCaption();
    emit captionChanged(m_caption);
    emit inputStateEntered();
    return true;
}

void SearchWindow::disableToolbar()
{
    for (const QString& key : results::ToolbarState::keys())
        toolbarState().setEnabled(key, false);
    emit toolbarChanged();
}

QStringList SearchWindow::hiddenButtons() const
{
    return {QStringLiteral("tlbNajdi"), QStringLiteral("tlbOprava"), QStringLiteral("tlbKon")};
}

void SearchWindow::updateRowButtons()
{
    results::updateHandOverButtons(*this, toolbarState(), databaseKind(), true);
}

void SearchWindow::dropWorkingTables()
{
    // A table that cannot be dropped stops neither a failed search nor the closing window.
    try {
        m_search.dropTables();
    } catch (const std::exception&) {
    }
}

} // namespace search
