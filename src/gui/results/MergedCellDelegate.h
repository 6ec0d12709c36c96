#pragma once

#include <QSet>
#include <QStyledItemDelegate>

// Draws the grid's cells with their lines, and in the merged columns draws neighbouring equal
// cells as one: only the first of a run shows its text, and no line separates the run. It asks
// the model only about the cells on screen, so merging costs nothing on a large table.
class MergedCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit MergedCellDelegate(QObject* parent = nullptr);

    void setMergedColumns(const QSet<int>& columns) { m_merged = columns; }
    void setMerging(bool on) { m_merging = on; }
    bool isMerged(int column) const { return m_merging && m_merged.contains(column); }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    QSet<int> m_merged;
    bool m_merging = false;
};
