/*
 * Keeps the filtered views of a result window in arrays sized once from maxView. planFilter only
 * decides where a filter goes. commitFilter records the step after the window has made the view,
 * so a step never committed leaves the history as it was. The navigation methods only move the
 * current and last markers, and forgetFrom also clears slots.
 */
#include "results/TableHistory.h"

#include <algorithm>

namespace results
{

// A maxView below 1 is raised to 1, so there is always a slot for one view.
TableHistory::TableHistory(int maxView) : m_maxView(std::max(1, maxView))
{
    reset(QString());
}

void TableHistory::reset(const QString& baseStatement)
{
    m_current = 0;
    m_last = 0;
    m_viewSql = QStringList(m_maxView + 1);
    m_viewSql[0] = baseStatement;
    // One info slot more than statement slots: index maxView + 1 holds the find condition.
    m_viewInfo.assign(static_cast<size_t>(m_maxView + 2), data::QueryInfo{});
    m_source.assign(static_cast<size_t>(m_maxView + 1), 0);
    m_condition = QStringList(m_maxView + 1);
}

TableHistory::FilterStep TableHistory::planFilter(const QString& condition) const
{
    FilterStep step;
    step.condition = condition;
    step.sourceSlot = m_current;
    if (m_current == 0) {
        // Filtering the base table starts a new history.
        step.slot = 1;
        step.startsNewHistory = true;
        step.dropFirst = viewSlotsHighestFirst();
        return step;
    }
    // While there is room, the view takes the slot after the last, even when an earlier slot is
    // shown.
    if (m_last < m_maxView) {
        step.slot = m_last + 1;
        step.dropFirst = {step.slot};
        return step;
    }
    // When full, the last slot is reused. If that slot is also the one shown, its old condition A
    // and the new B are applied together to its own source as "(A) AND (B)".
    step.slot = m_maxView;
    step.dropFirst = {m_maxView};
    if (m_current == m_maxView) {
        step.rebuildsLastSlot = true;
        step.sourceSlot = m_source[m_maxView];
        step.condition = QLatin1Char('(') + m_condition[m_maxView] + QStringLiteral(") AND (") +
                         condition + QLatin1Char(')');
    }
    return step;
}

void TableHistory::commitFilter(const FilterStep& step, const QString& statement,
                                const data::QueryInfo& info)
{
    if (step.startsNewHistory) {
        // Only slot 0 survives a new history. m_source is not cleared here, because the lines
        // below write the entry of the slot being filled.
        for (int slot = 1; slot <= m_maxView; ++slot) {
            m_viewSql[slot].clear();
            m_viewInfo[static_cast<size_t>(slot)] = {};
            m_condition[slot].clear();
        }
    }
    const auto at = static_cast<size_t>(step.slot);
    m_viewInfo[at] = step.rebuildsLastSlot ? combinedInfo(m_viewInfo[at], info) : info;
    m_viewSql[step.slot] = statement;
    m_source[at] = step.sourceSlot;
    m_condition[step.slot] = step.condition;
    // A new history ends at the new slot; otherwise the last marker never moves down.
    m_last = step.startsNewHistory ? step.slot : std::max(m_last, step.slot);
    m_current = step.slot;
}

QList<int> TableHistory::viewSlotsHighestFirst() const
{
    QList<int> inUse;
    for (int slot = m_last; slot >= 1; --slot)
        inUse << slot;
    return inUse;
}

void TableHistory::forgetFrom(int slot)
{
    for (int gone = std::max(1, slot); gone <= m_maxView; ++gone) {
        m_viewSql[gone].clear();
        m_viewInfo[static_cast<size_t>(gone)] = {};
        m_condition[gone].clear();
    }
    // Forgetting from slot 3 with last 5 leaves last 2 and current at most 2; slot 0 is never
    // cleared.
    m_last = std::min(m_last, std::max(0, slot - 1));
    m_current = std::min(m_current, m_last);
}

void TableHistory::goBack(bool toBase)
{
    m_current = toBase ? 0 : std::max(0, m_current - 1);
}

void TableHistory::goForward()
{
    if (m_current < m_last)
        ++m_current;
}

data::QueryInfo combinedInfo(const data::QueryInfo& first, const data::QueryInfo& second)
{
    // Equal or empty values are not repeated: ("DIN","DIN") gives "DIN", ("","EN") gives "EN",
    // ("DIN","EN") gives "DIN AND EN".
    const auto join = [](const QString& a, const QString& b) {
        if (a.isEmpty() || a == b)
            return b.isEmpty() ? a : b;
        if (b.isEmpty())
            return a;
        return a + QStringLiteral(" AND ") + b;
    };
    return {join(first.kind, second.kind), join(first.number, second.number),
            join(first.designation, second.designation)};
}

} // namespace results
