#pragma once

#include "data/ElementLists.h"
#include "equivalents/ExactDecimal.h"

#include <QString>

#include <optional>

namespace equivalents
{

class CompositionEntry;
struct ElementEntry;

// Accuracy grades of the equivalents by composition: 1 the tightest tolerance, 6 the widest.
inline constexpr int TightestGrade = 1;
inline constexpr int WidestGrade = 6;

// How an element was entered: the tolerance widens a range differently when only one of its
// limits is given.
enum class RangeKind { MinimumOnly, MaximumOnly, Both };

// The range an entered element's stored range (or its one stored value) must lie in at an
// accuracy grade: the entered limits lowered and raised by the grade's tolerance, computed
// exactly and written with at most 7 significant digits.
struct ToleranceBounds {
    RangeKind kind = RangeKind::Both;
    ExactDecimal lower;
    ExactDecimal upper;
};

// The bounds of one entered element at a grade; nullopt when the element has no limit.
std::optional<ToleranceBounds> toleranceBounds(int grade, const ElementEntry& element);

// The limit a ferrous element that was not entered must stay under, for the
// 14 elements that have one; nullopt for the others (C, P, S, N, Fe) and in the non-ferrous
// database.
std::optional<ExactDecimal> residualLimit(data::DatabaseKind kind, const QString& element);

// Whether a stored range meets the bounds, exactly as the condition's term decides it on the
// server (0 meaning "not given").
bool meetsBounds(const ToleranceBounds& bounds, double storedMinimum, double storedMaximum);
// Whether a stored range of an element that was not entered stays under its residual limit.
bool meetsResidualLimit(const ExactDecimal& limit, double storedMinimum, double storedMaximum);

// `BuildToleranceCondition`: " WHERE " and the condition on the columns of ocvse_ch that the
// compositions meeting the entry at that grade satisfy: every entered element within its
// bounds, with residual every element of a ferrous database that was not entered under its
// residual limit, and with a class other than 0 the same class (`StupLeg`). Numbers are
// written with a full stop. An entry without any limit is refused with std::invalid_argument:
// its condition would accept every composition.
QString BuildToleranceCondition(int grade, const CompositionEntry& entry, data::DatabaseKind kind,
                                int stupLeg, bool residual);

} // namespace equivalents
