#pragma once

#include "analysis/ElementCheck.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <vector>

namespace db
{
class Connection;
}

namespace analysis
{

class HeatAnalysis;

// Whether the grades that a heat misses by one element are listed beside those it meets.
enum class NearMisses { Left, Listed };

// The grades of the chosen countries (none: every country) that a heat meets, or with near
// misses also those it fails by exactly one element: each with the limits of the measured
// elements after its own columns. A grade that states none of the measured elements is left
// out, since nothing of it was checked. The measured values are written as SQL numbers.
QString candidateQuery(const HeatAnalysis& analysis, const QStringList& countryCodes,
                       NearMisses nearMisses);

// One grade checked: its columns as the working tables keep them, and how the heat fits it.
struct CheckedGrade {
    std::vector<QVariant> columns; // zeme … key_int, in the order of gradeColumns()
    GradeFit fit;
    qint64 key() const;
    QString column(const QString& name) const;
};

// zeme, norma, norma_hl, znacka, znac, wer, mat, cislo_int, key_int.
const QStringList& gradeColumns();

// The checked grades, the best fit first: by their smallest margin from the largest down, then
// by country and key.
std::vector<CheckedGrade> checkGrades(db::Connection& connection, const HeatAnalysis& analysis,
                                      const QStringList& countryCodes, NearMisses nearMisses);

// The smallest margin as shown: one decimal.
double shownMargin(double margin);

// Makes `table` anew (an older one goes, with the views built on it) with the checked grades,
// their smallest margin (`rezerva`, one decimal), the element that fails (`prvek`, NULL for a
// grade the heat meets); returns how many grades it holds.
int RunAnalysisCheck(db::Connection& connection, const QString& table, const HeatAnalysis& analysis,
                     const QStringList& countryCodes, NearMisses nearMisses);

// The limits of every element of a composition (cislo_int) in element-list order; all zero
// when the composition has no record.
std::vector<ElementRange> compositionRanges(db::Connection& connection, const QStringList& elements,
                                            qint64 composition);

} // namespace analysis
