#include "MergedCellDelegate.h"

#include "ResultTableModel.h"

#include <QPainter>

MergedCellDelegate::MergedCellDelegate(QObject* parent) : QStyledItemDelegate(parent) {}

void MergedCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    const bool merged = isMerged(index.column());
    // Marked rows wear the selection colours; the selected rows are tinted and framed, so the
    // two can be told apart, and show every value, so the current row is read whole.
    const bool selected = option.state & QStyle::State_Selected;
    const bool continuesAbove =
        merged && !selected && index.data(ResultTableModel::SameAsAboveRole).toBool();
    const bool continuesBelow =
        merged && !selected && index.data(ResultTableModel::SameAsBelowRole).toBool();
    QStyleOptionViewItem cell = option;
    cell.state &= ~QStyle::State_Selected;
    cell.state &= ~QStyle::State_HasFocus;
    const QVariant background = index.data(Qt::BackgroundRole);
    painter->fillRect(option.rect, background.canConvert<QBrush>() ? background.value<QBrush>()
                                                                   : option.palette.base());
    if (selected) {
        QColor tint = option.palette.color(QPalette::Highlight);
        tint.setAlpha(60);
        painter->fillRect(option.rect, tint);
    }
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
