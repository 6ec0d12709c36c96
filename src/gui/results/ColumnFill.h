#pragma once

#include <vector>

class QTableView;

// The fill rule of the result grids: each column gets its designed width or what its caption
// and the rows on the screen need, or the width the user gave it; the column of long text takes
// what the grid has left, so nothing is cut while there is room.
struct FillColumn {
    int index = 0;    // the model's column
    int designed = 0; // pixels
    bool fills = false;
    int userWidth = 0; // pixels the user dragged it to; 0 for none
};

// The widths of `columns`, in their order, for the grid's viewport as it is now.
std::vector<int> fillWidths(const QTableView& grid, const std::vector<FillColumn>& columns);

// What the cells of `column` on the screen need. Only the rows a screen holds are read: a
// million-row table must not be read to size a column.
int widthOfShownCells(const QTableView& grid, int column);
