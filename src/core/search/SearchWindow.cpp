#include "search/SearchWindow.h"

#include "data/Marks.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/RowHandOverButtons.h"
#include "results/SearchCountries.h"

namespace search
{
namespace
{

results::WindowContext withKind(results::WindowContext context, SearchMode mode)
{
    context.kind = windowKindOf(mode);
    return context;
}

} // namespace

SearchWindow::SearchWindow(results::WindowContext context, SearchMode mode,
                           results::GradeTableCountries countries, QObject* parent)
    : CommandSet(withKind(std::move(context), mode), parent), m_countries(std::move(countries)),
      m_search(connection(), mode, this->context().workstation, CisSoub(),
               this->context().jazykData),
      m_composition(data::elementList(m_countries.kind()), m_countries.kind(),
                    this->context().jazykData),
      m_caption(m_search.inputCaption())
{
    connect(this, &CommandSet::currentRowChanged, this, &SearchWindow::refreshComposition);
    connect(this, &CommandSet::displayModeChanged, this, [this](results::DisplayMode shown) {
        // The pane shows the current grade only: the mode of all rows is not offered here.
        if (shown == results::DisplayMode::CompositionOfAll) {
            setDisplayMode(results::DisplayMode::CompositionOfCurrent);
            return;
        }
        toolbarState().setEnabled(QStringLiteral("tlbChSloz"), false);
        refreshComposition();
    });
    setDisplayMode(results::DisplayMode::Basic);
    disableToolbar();
}

SearchWindow::~SearchWindow()
{
    unload();
}

QString SearchWindow::countryText() const
{
    return results::countryText(m_countries.codes());
}

QStringList SearchWindow::standardKinds()
{
    try {
        return results::standardKinds(connection(),
                                      results::searchedCountryCodes(m_countries.codes()));
    } catch (const std::exception& error) {
        reportFailure(error);
        return {QString()};
    }
}

int SearchWindow::search(const SearchCriteria& criteria, const QString& countryListText)
{
    if (m_search.criterion(criteria, countryListText).isEmpty())
        return 0;
    criterionEdited();
    int found = 0;
    try {
        dropHistory();
        found = m_search.run(criteria, m_countries.codes(), countryListText);
    } catch (const std::exception& error) {
        reportFailure(error);
        try {
            m_search.dropTables();
        } catch (const std::exception&) {
        }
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
    if (showingMarked())
        ToggleShowMarked(false);
    if (findMode())
        ToggleFind(false);
    // The next search makes a table of the same name: no mark of this result may survive.
    try {
        data::clearWindowMarks(connection(), {context().workstation, CisSoub(), baseName()});
    } catch (const std::exception& error) {
        reportFailure(error);
    }
    OdVse();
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
    results::updateHandOverButtons(*this, toolbarState(), m_countries.kind(), true);
}

void SearchWindow::refreshComposition()
{
    if (displayMode() == results::DisplayMode::Basic || !hasResult())
        return;
    try {
        m_composition.load(connection(), m_search.compositionTable(),
                           currentValue(QStringLiteral("cislo_int")).toInt());
    } catch (const std::exception&) {
        // A composition that cannot be read shows empty; the grid goes on.
        m_composition.clear();
    }
    emit compositionChanged();
}

void SearchWindow::dropHistory()
{
    const db::Dialect& dialect = connection().dialect();
    const QString table = m_search.workingTable();
    for (int slot = context().maxView; slot >= 1; --slot)
        connection().execute(dialect.dropObjectCascade(true, data::historyViewName(table, slot)));
    connection().execute(dialect.dropObjectCascade(false, data::markedTableName(table)));
}

void SearchWindow::dropOwnObjects()
{
    tryStatement(connection().dialect().dropObjectCascade(
        false, data::workingName(QStringLiteral("tisk"), context().workstation, CisSoub())));
    try {
        m_search.dropTables();
    } catch (const std::exception&) {
    }
}

} // namespace search
