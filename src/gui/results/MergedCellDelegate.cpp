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
    if (continuesAbove) {
        // The text stands in the first cell of the run; this one keeps only its colours.
        QBrush brush = option.palette.base();
        const QVariant background = index.data(Qt::BackgroundRole);
        if (option.state & QStyle::State_Selected)
            brush = option.palette.highlight();
        else if (background.canConvert<QBrush>())
            brush = background.value<QBrush>();
        painter->fillRect(option.rect, brush);
    } else {
        QStyledItemDelegate::paint(painter, option, index);
    }
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    if (!continuesBelow)
        painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    painter->restore();
}
