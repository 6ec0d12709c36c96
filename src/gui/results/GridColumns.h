#pragma once

#include "results/ResultGridLayout.h"

class QTableView;
class ResultTableModel;

// Grids take their columns from the core's layout tables: these put a table on a grid.

// Gives column `index` of the grid the width or the resize mode of its layout; a caption that
// the width must fit is on the grid already.
void sizeGridColumn(QTableView& grid, int index, const results::GridColumn& column);

// Captions, aligns and sizes the layout's columns of a result grid, hides its hidden fields and
// merges equal cells in its merging columns. Fields the result lacks are passed over. A layout
// with a column of long text keeps its columns filled (ColumnFiller).
void applyGridLayout(QTableView& grid, ResultTableModel& model, const results::GridLayout& layout);
