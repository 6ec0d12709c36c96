/*
 * Puts a layout table on a result grid. Captions, alignment and decimals go to the model, and
 * hidden fields are hidden. The merging columns go to the delegate. Widths are set per column by
 * sizeGridColumn or, when the layout names a fill field, by a ColumnFiller.
 */
#include "results/GridColumns.h"

#include "controls/Twips.h"
#include "results/ColumnFiller.h"
#include "results/MergedCellDelegate.h"
#include "results/ResultTableModel.h"

#include <QHeaderView>
#include <QTableView>

void sizeGridColumn(QTableView& grid, int index, const results::GridColumn& column)
{
    QHeaderView* header = grid.horizontalHeader();
    switch (column.fit) {
    case results::ColumnFit::Fixed:
        grid.setColumnWidth(index, controls::twips(grid, column.widthTwips));
        break;
    case results::ColumnFit::AtLeastCaption:
        // The designed width is raised to the header's size hint for the caption, never lowered.
        grid.setColumnWidth(index, std::max(controls::twips(grid, column.widthTwips),
                                            header->sectionSizeHint(index)));
        break;
    case results::ColumnFit::Contents:
        header->setSectionResizeMode(index, QHeaderView::ResizeToContents);
        break;
    case results::ColumnFit::Rest:
        header->setSectionResizeMode(index, QHeaderView::Stretch);
        break;
    }
}

void applyGridLayout(QTableView& grid, ResultTableModel& model, const results::GridLayout& layout)
{
    for (const results::GridColumn& column : layout.columns) {
        model.setColumnCaption(column.field, app::txt(column.caption));
        model.setColumnAlignment(column.field, column.alignment);
        if (column.decimals >= 0)
            model.setColumnDecimals(column.field, column.decimals);
    }
    for (const QString& field : layout.hiddenFields) {
        const int index = model.columnOf(field);
        if (index >= 0)
            grid.setColumnHidden(index, true);
    }
    QSet<int> merged;
    for (const results::GridColumn& column : layout.columns) {
        const int index = model.columnOf(column.field);
        if (index < 0)
            continue;
        if (column.merge)
            merged.insert(index);
        // With a fill field, per-column sizing is skipped: the filler sets Interactive mode and
        // every width itself.
        if (layout.fillField.isEmpty())
            sizeGridColumn(grid, index, column);
    }
    // Only a MergedCellDelegate takes the merged set; with any other delegate no column merges.
    if (auto* delegate = qobject_cast<MergedCellDelegate*>(grid.itemDelegate()))
        delegate->setMergedColumns(merged);
    // The lambda holds the model by reference, so the filler's lookup is valid only while this
    // model lives.
    if (!layout.fillField.isEmpty())
        ColumnFiller::keepFilled(
            grid, model, [&model](const QString& field) { return model.columnOf(field); }, layout);
}
