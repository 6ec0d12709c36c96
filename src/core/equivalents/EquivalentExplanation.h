#pragma once

#include "data/ElementLists.h"
#include "equivalents/SourceComposition.h"
#include "equivalents/ToleranceCondition.h"

#include <QString>

#include <optional>
#include <vector>

namespace equivalents
{

class CompositionEntry;

// Why a grade found by composition has its accuracy grade, for one entered element: the
// grade's stored range, the tightest grade whose bounds it meets and those bounds, and the
// bounds of the grade before, which it missed.
struct ElementVerdict {
    QString element;
    StoredRange stored;
    int grade = WidestGrade;                     // WidestGrade + 1 when not even grade 6 admits it
    std::optional<ToleranceBounds> bounds;       // at `grade`
    std::optional<ToleranceBounds> missedBounds; // at `grade` - 1
};

struct Explanation {
    std::vector<ElementVerdict> elements; // the entered elements, in element order
    int grade = WidestGrade;              // the accuracy grade: the worst of the elements
};

// The verdict on every entered element of a candidate's stored composition, computed as the
// ranking on the server decides it.
Explanation explainEquivalent(const CompositionEntry& entry, const StoredComposition& candidate);

// "0.15–0.30", "min 0.15", "max 0.30": a range with a full stop.
QString rangeText(double minimum, double maximum, int decimals);
QString boundsText(const ToleranceBounds& bounds);

// The explanation in the current language: "Mo 0.15–0.30 meets grade 1; Cr 0.80–1.10 is
// outside grade 2 (0.81–1.32) and inside grade 3 (0.765–1.38), so the grade is 3"; a window
// writes its numbers with the reader's decimal mark, a script's output with a full stop.
QString explanationText(const Explanation& explanation, QChar decimalMark = QLatin1Char('.'));

} // namespace equivalents
