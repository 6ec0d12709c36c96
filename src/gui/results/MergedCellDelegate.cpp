#include "MergedCellDelegate.h"

#include "ResultTableModel.h"

#include <QPainter>

MergedCellDelegate::MergedCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void MergedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool merged = isMerged(index.column());
    const bool continuesAbove = merged && index.data(ResultTableModel::SameAsAboveRole).toBool();
    const bool continuesBelow = merged && index.data(ResultTableModel::SameAsBelowRole).toBool();
    // Marked rows wear the selection colours, so the selected rows (the current one among them)
    // are framed instead of filled.
    const bool selected = option.state & QStyle::State_Selected;
    QStyleOptionViewItem cell = option;
    cell.state &= ~QStyle::State_Selected;
    cell.state &= ~QStyle::State_HasFocus;
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, background.canConvert<QBrush>() ? background.value<QBrush>()
                                                                   : option.palette.base());
    // In a run of equal cells the text stands in the first one only.
    if (!continuesAbove)
        QStyledItemDelegate::paint(painter, cell, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    if (!continuesBelow)
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (selected) {
        QPen frame(option.palette.color(QPalette::Text));
        frame.setWidth(2);
        painter->setPen(frame);
        const QRect inside = option.rect.adjusted(0, 1, 0, -1);
        painter->drawLine(inside.topLeft(), inside.topRight());
        painter->drawLine(inside.bottomLeft(), inside.bottomRight());
    }
    painter->restore();
}
