// The marks of a result window: one record, all records, showing the marked ones, and handing
// them to another window.
#include "results/CommandSet.h"

#include "data/MarksFile.h"
#include "data/WorkingObjects.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "results/ResultStatement.h"

namespace results
{

void CommandSet::Oznac_Jeden()
{
    // This needs a current row and a marks object. A current row without a valid key_int value
    // leaves the marks as they are.
    if (m_busy || m_currentRow < 0 || !m_marks)
        return;
    const QVariant key = currentValue(QStringLiteral("key_int"));
    if (!key.isValid())
        return;
    try {
        // MarkRecord reports whether the record is marked afterwards, so the count goes up or down
        // by one and is kept from dropping below 0.
        const bool marked = data::MarkRecord(connection(), *m_marks, markScope(), key.toInt());
        m_markedCount = std::max(0, m_markedCount + (marked ? 1 : -1));
    } catch (const std::exception& error) {
        reportFailure(error);
        return;
    }
    refreshButtons();
    emit marksChanged();
    // Stepping to the next row lets repeated calls mark a run of records. On the last row the
    // current row stays.
    if (m_rows->hasRow(m_currentRow + 1))
        setCurrentRow(m_currentRow + 1);
    emit toolbarChanged();
}

void CommandSet::OznacVse(bool mark)
{
    if (m_busy || !m_rows || !m_marks)
        return;
    const Busy busy(*this);
    emit progress(5);
    try {
        const bool all = data::MarkAll(connection(), *m_marks, markScope(), mark);
        // The count becomes the row count when MarkAll reports true, and 0 otherwise.
        m_markedCount = all ? rowCount() : 0;
    } catch (const std::exception& error) {
        reportFailure(error);
        return;
    }
    refreshButtons();
    emit marksChanged();
    emit toolbarChanged();
}

void CommandSet::ToggleShowMarked(bool on)
{
    // Asking for the state already shown does nothing. Turning it off reloads the normal rows
    // through PripojNorm.
    if (m_busy || !m_rows || on == showingMarked())
        return;
    if (!on) {
        PripojNorm();
        return;
    }
    if (m_markedCount == 0)
        return;
    const Busy busy(*this);
    if (findMode())
        leaveFindMode();
    // The current record's key and country are read before the table changes, so goToKey can
    // return to it once the marked rows are loaded.
    const qint64 key = currentValue(QStringLiteral("key_int")).toLongLong();
    const QString country = currentValue(QStringLiteral("zeme")).toString();
    const QString markedTable = data::markedTableName(baseName());
    db::Connection& c = connection();
    try {
        // The marked table is dropped and built again from every column of the table shown, so it
        // holds the marks as they are now.
        c.execute(c.dialect().dropObjectCascade(false, markedTable));
        c.execute(data::BuildMarkedTable(tableShown() + QStringLiteral(".*"), markScope(), false));
    } catch (const std::exception& error) {
        reportFailure(error);
        return;
    }
    m_toolbar.setDown(QStringLiteral("tlbZobOzn"), true);
    emit progress(4);
    if (LoadTable(statementOfTable(markedTable)))
        goToKey(key, country);
}

bool CommandSet::offersHandOver(HandOverTarget target) const
{
    return m_openers.count(target) > 0;
}

void CommandSet::setHandOverOpener(HandOverTarget target, HandOverOpener opener)
{
    // An empty opener removes the target, so offersHandOver then answers false.
    if (opener)
        m_openers[target] = std::move(opener);
    else
        m_openers.erase(target);
}

bool CommandSet::handOver(HandOverTarget target)
{
    const auto opener = m_openers.find(target);
    if (opener == m_openers.end() || m_busy || m_currentRow < 0 || !m_marks)
        return false;
    const Busy busy(*this);
    const HandOver marks{m_context.workstation, m_window, baseName(), tableShown()};
    if (m_markedCount > 0) {
        opener->second(marks);
        return true;
    }
    // Nothing marked: the current record stands for the marked set while the next window
    // reads it, and leaves no mark behind.
    const int key = currentValue(QStringLiteral("key_int")).toInt();
    // MarkRecord toggles the mark, so this call marks the current record and the calls after the
    // opener take the mark away again, also when the opener throws. m_markedCount is not touched.
    try {
        data::MarkRecord(connection(), *m_marks, markScope(), key);
    } catch (const std::exception& error) {
        reportFailure(error);
        return false;
    }
    try {
        opener->second(marks);
    } catch (...) {
        data::MarkRecord(connection(), *m_marks, markScope(), key);
        throw;
    }
    data::MarkRecord(connection(), *m_marks, markScope(), key);
    return true;
}

PrintHandOver CommandSet::handOverToReport(bool markedOnly)
{
    return makePrintTable(connection(), markScope(), m_context.jazykData, markedOnly);
}

} // namespace results
