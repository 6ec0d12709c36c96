#pragma once

#include "data/SearchForms.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

namespace results
{

// The tables a result window has shown: slot 0 is its base table, slots 1 … MaxView the views
// filtered from it, each with the statement that shows it (`ViewSql`) and what the user searched
// for to make it (`ViewInfo`); one more info slot holds the condition of the current find.
// Slots are numbered in the order they were made, not by what they were made from: a filter on
// slot 3 of five makes slot 6, and going back from 6 shows 5, 4, 3.
// This class only decides; the window makes and drops the views.
class TableHistory
{
public:
    explicit TableHistory(int maxView = 10);

    // A new base table: no filtered views.
    void reset(const QString& baseStatement);

    int MaxView() const { return m_maxView; }
    int CurrentView() const { return m_current; }
    int LastView() const { return m_last; }
    bool isFiltered() const { return m_current > 0; }

    const QString& ViewSql(int slot) const { return m_viewSql.at(slot); }
    // The slot shown keeps its new sort order.
    void setCurrentSql(const QString& statement) { m_viewSql[m_current] = statement; }
    // Slots 0 … MaxView + 1; the last is the find condition.
    const data::QueryInfo& ViewInfo(int slot) const { return m_viewInfo.at(slot); }
    int findInfoSlot() const { return m_maxView + 1; }
    void setFindInfo(const data::QueryInfo& info) { m_viewInfo[findInfoSlot()] = info; }
    void clearFindInfo() { m_viewInfo[findInfoSlot()] = {}; }

    // Where the next filter goes and what it is made from.
    struct FilterStep {
        int slot = 0;         // the slot the new view takes
        int sourceSlot = 0;   // the slot whose table the view selects from
        QString condition;    // applied to the source slot's table
        QList<int> dropFirst; // slots whose views go first, dependent views before others
        // The last slot is shown and full: the new view replaces the very view it filters, so
        // it is made from that view's own source with both conditions.
        bool rebuildsLastSlot = false;
        // The base table is filtered: every view of the old history goes.
        bool startsNewHistory = false;
    };
    FilterStep planFilter(const QString& condition) const;
    // The view of the step exists and holds rows: the step becomes the slot shown.
    void commitFilter(const FilterStep& step, const QString& statement,
                      const data::QueryInfo& info);

    // The slots filtered views occupy, highest first (the order they can be dropped in).
    QList<int> viewSlotsHighestFirst() const;

    bool canGoBack() const { return m_current > 0; }
    bool canGoForward() const { return m_current < m_last; }
    // Previous slot, or slot 0 when toBase; never below 0.
    void goBack(bool toBase);
    // Next slot; nothing on the last one.
    void goForward();
    // Shows slot 0 again without discarding the history (a slot that came back empty).
    void showBase() { m_current = 0; }
    // The views from this slot on are gone: the history ends before it.
    void forgetFrom(int slot);

private:
    int m_maxView;
    int m_current = 0;
    int m_last = 0;
    QStringList m_viewSql;
    std::vector<data::QueryInfo> m_viewInfo;
    // What each slot's view was made from, to rebuild the last slot.
    std::vector<int> m_source;
    QStringList m_condition;
};

// Both searches in one description, for a slot made by two filters: a field searched by both
// shows both values joined by " AND ".
data::QueryInfo combinedInfo(const data::QueryInfo& first, const data::QueryInfo& second);

} // namespace results
