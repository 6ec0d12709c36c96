#pragma once

#include "results/CommandSet.h"
#include "results/GridColumn.h"

#include <QList>
#include <QString>

namespace results
{

// How a display mode lays out the grade table. Column sizes are in twips of the window's
// designed size (6650 × 6300); the widget scales them.
struct GradeTableMode {
    bool detailPane = false;        // `Text1` with the current row's composition
    bool countersAbovePane = false; // `Label1`/`Label2` instead of `Label3`/`Label4`
    int gridHeightTwips = 0;
    int rowHeightTwips = 0;
    // The widths of this mode are fixed twips and the window widens to this, unless maximised;
    // 0 when the widths follow the window.
    int windowWidthTwips = 0;
    QList<GridColumn> columns; // the visible columns, in order
    // The column of long text that takes the width the others leave (never less than its own).
    QString fillField;
};

// jazykData: the prefix of the language-dependent columns ("", "sk_", "aj_", "nj_").
GradeTableMode gradeTableMode(DisplayMode mode, const QString& jazykData);

} // namespace results
