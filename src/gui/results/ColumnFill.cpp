/*
 * Computes column widths for a grid in which the filling columns take whatever room the other
 * columns leave. Each column is measured by its header's size hint and by the widest text among
 * the rows on screen (widthOfShownCells). That measure is capped at half the viewport, or at a
 * quarter when the first total overflows. It is never below the designed width. A column that does
 * not fill keeps a width the user gave it.
 */
#include "results/ColumnFill.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QStyle>
#include <QTableView>

#include <algorithm>

std::vector<int> fillWidths(const QTableView& grid, const std::vector<FillColumn>& columns)
{
    // A column may need up to half the grid; when that leaves the long text too little, each
    // is held to a quarter.
    const int room = grid.viewport()->width();
    const auto sized = [&](int cap) {
        std::vector<int> widths;
        for (const FillColumn& column : columns) {
            const int needed =
                std::min(std::max(grid.horizontalHeader()->sectionSizeHint(column.index),
                                  widthOfShownCells(grid, column.index)),
                         cap);
            const int designed = std::max(column.designed, needed);
            // A userWidth of zero or less means the user set none, so the designed width applies.
            widths.push_back(column.fills || column.userWidth <= 0 ? designed : column.userWidth);
        }
        return widths;
    };
    std::vector<int> widths = sized(room / 2);
    int total = 0;
    for (int width : widths)
        total += width;
    if (total > room)
        widths = sized(room / 4);
    int others = 0;
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (!columns[i].fills)
            others += widths[i];
    // A filling column gets at least the room left over: with a 600-pixel viewport and 350 pixels
    // of other columns, it becomes at least 250. When the others already take more than the room,
    // it keeps its own width.
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].fills)
            widths[i] = std::max(widths[i], room - others);
    return widths;
}

int widthOfShownCells(const QTableView& grid, int column)
{
    const QAbstractItemModel* model = grid.model();
    if (!model)
        return 0;
    // rowAt(0) is -1 for an empty grid, so the scan then starts at row 0.
    const int first = std::max(0, grid.rowAt(0));
    const int onScreen =
        grid.viewport()->height() / std::max(1, grid.verticalHeader()->defaultSectionSize());
    // The scan covers one row more than fits on screen, but never goes past the model's last row.
    // With no rows, last is -1 and the loop does not run.
    const int last = std::min(model->rowCount() - 1, first + onScreen);
    const QFontMetrics metrics(grid.font());
    int widest = 0;
    for (int row = first; row <= last; ++row)
        widest = std::max(widest,
                          metrics.horizontalAdvance(model->index(row, column).data().toString()));
    // Room for the focus frame on both sides and 8 pixels more.
    return widest + 2 * grid.style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 8;
}
