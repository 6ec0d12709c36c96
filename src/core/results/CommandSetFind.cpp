// Finding records in the table shown: the found rows come in the order the window shows its
// rows, and find-next steps through them, from the last back to the first.
#include "results/CommandSet.h"

#include "data/SearchForms.h"
#include "db/Connection.h"
#include "results/ResultStatement.h"

namespace results
{

// Turning find on only presses the find button and empties any earlier found rows. m_bVyhl stays
// false until Otevri_Vyhl_Rec opens a result, so Najdi_Dalsi does nothing before then. Nothing
// happens while the marked records are shown or while no rows are loaded.
void CommandSet::ToggleFind(bool on)
{
    if (!on) {
        leaveFindMode();
        return;
    }
    if (showingMarked() || !m_rows)
        return;
    m_found.close();
    m_bVyhl = false;
    m_toolbar.setDown(QStringLiteral("tlbVyhl"), true);
    refreshButtons();
    emit toolbarChanged();
}

// Unlike turning find on, this also releases the button and, through NulVyhl, clears the find
// information kept in the history.
void CommandSet::leaveFindMode()
{
    m_found.close();
    m_bVyhl = false;
    m_toolbar.setDown(QStringLiteral("tlbVyhl"), false);
    refreshButtons();
    NulVyhl();
    emit toolbarChanged();
}

void CommandSet::endFindWithoutResult()
{
    leaveFindMode();
}

// For condition zeme='CZE' this gives SELECT zeme,key_int FROM <table of the current view> WHERE
// (zeme='CZE'), followed by the order clause of m_tag.
QString CommandSet::findStatement(const QString& condition) const
{
    const QString table = tableOfStatement(m_history.ViewSql(m_history.CurrentView()));
    return QStringLiteral("SELECT zeme,key_int FROM %1 WHERE (%2)").arg(table, condition) +
           orderClause(m_tag);
}

FindResult CommandSet::Otevri_Vyhl_Rec(const QString& condition)
{
    if (m_busy || !m_rows || showingMarked())
        return FindResult::Failed;
    std::unique_ptr<db::ResultSet> found;
    {
        const Busy busy(*this);
        emit progress(5);
        try {
            found = connection().openResult(findStatement(condition), 256);
        } catch (const std::exception& error) {
            reportFailure(error);
            return FindResult::Failed;
        }
        // An empty result returns before m_found is opened, so the find state stays as it was.
        if (found->isEmpty())
            return FindResult::NothingFound;
        m_found.open(std::move(found));
        m_bVyhl = true;
        m_toolbar.setDown(QStringLiteral("tlbVyhl"), true);
        m_history.setFindInfo(data::SplitStandardCondition(condition));
        refreshButtons();
        emit conditionsChanged();
        emit toolbarChanged();
        emit progress(6);
    }
    // This runs after the Busy guard's block has closed, and it goes to the first found record.
    Najdi_Dalsi();
    return FindResult::Found;
}

void CommandSet::Najdi_Dalsi()
{
    if (!m_bVyhl)
        return;
    std::optional<FoundRecord> next;
    try {
        // A failing read is reported and leaves the current row where it is, and progress still
        // goes back to 0.
        next = m_found.takeNext();
    } catch (const std::exception& error) {
        reportFailure(error);
    }
    if (next)
        Prip_Vyhl(next->key, next->country);
    emit progress(0);
}

void CommandSet::Prip_Vyhl(qint64 key, const QString& country)
{
    emit progress(7);
    goToKey(key, country);
}

void CommandSet::NulVyhl()
{
    m_history.clearFindInfo();
    emit conditionsChanged();
}

} // namespace results
