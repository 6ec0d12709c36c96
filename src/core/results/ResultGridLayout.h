#pragma once

#include "results/GridColumn.h"

#include <QList>
#include <QStringList>

namespace results
{

// The grids of the windows over a working table. The grade table's grid changes with the
// display mode and has its own table (GradeTableLayout).
enum class ResultGrid {
    SearchGrades,              // `frmHledani_podle`'s grid of the grades found
    FoundStandards,            // `tdbNalezene`
    SearchComposition,         // `tdbChemSloz` beside the search grid
    FoundStandardsComposition, // `tdbChemSloz` under the found standards
    EquivalentSources,         // `tdbCSK` of the equivalents window
    SimilarEquivalents,        // `tdbEkv` of the equivalents by similarity characters
    CompositionEquivalents,    // `tdbEkv` of the equivalents by chemical composition
    MechanicalGrades,          // `tdbMT` of the mechanical-properties window
    AnalysisCheck,             // the grades a heat analysis meets, with their margin
};

// What a grid shows: its captioned columns, the fields it never shows and the column of long
// text that takes the free width. Any other field of the result is shown under its name in
// capitals.
struct GridLayout {
    QList<GridColumn> columns;
    QStringList hiddenFields;
    QString fillField = {}; // the column of long text that takes the free width; none when empty
};

// jazykData: the prefix of the language-dependent columns ("", "sk_", "aj_", "nj_").
// gridWidthTwips: the width of the grid, which the search grid shares among its columns.
// The composition panes list the element and value columns of their left and right halves.
GridLayout gridLayout(ResultGrid grid, const QString& jazykData, int gridWidthTwips = 0);

} // namespace results
