/*
 * Turns a typed composition into the SQL condition on ocvse_ch used by the equivalents search by
 * composition. toleranceBounds widens each entered element's limits by the percentages of the
 * accuracy grade and of which limits were given. Elements that were not entered can instead be
 * held under a residual limit, in the ferrous database only. BuildToleranceCondition joins the
 * range terms, the residual terms and the class into one WHERE. meetsBounds and meetsResidualLimit
 * repeat the SQL tests in C++.
 */
#include "equivalents/ToleranceCondition.h"

#include "equivalents/CompositionEntry.h"

#include <QStringList>

#include <array>
#include <stdexcept>

namespace equivalents
{
namespace
{

// Per cent by which the lower bound is lowered and the upper bound raised.
struct TolerancePair {
    // The percentage by which the lower bound is lowered.
    int lowered;
    // The percentage by which the upper bound is raised.
    int raised;
};

// Grades 1 … 6; minimum only, maximum only, both limits.
constexpr std::array<std::array<TolerancePair, 3>, 6> Profiles = {{
    {{{0, 50}, {50, 0}, {0, 0}}},
    {{{10, 70}, {60, 10}, {10, 10}}},
    {{{15, 90}, {70, 15}, {15, 15}}},
    {{{20, 110}, {80, 20}, {20, 20}}},
    {{{25, 130}, {90, 25}, {25, 25}}},
    {{{30, 150}, {100, 30}, {30, 30}}},
}};

// The bounds are rounded to this many significant digits before they are written into the SQL.
constexpr int SignificantDigits = 7;

struct Residual {
    const char* element;
    const char* limit;
};

constexpr std::array<Residual, 14> Residuals = {{
    {"Mn", "1.8"},
    {"Si", "0.5"},
    {"Cr", "0.3"},
    {"Ni", "0.5"},
    {"Cu", "0.4"},
    {"Co", "0.2"},
    {"Mo", "0.1"},
    {"W", "0.2"},
    {"V", "0.1"},
    {"Ti", "0.1"},
    {"Al", "0.1"},
    {"Nb", "0.1"},
    {"Zr", "0.1"},
    {"Pb", "0.55"},
}};

// The inner index follows the declaration order of RangeKind, which must match the column order of
// Profiles. Grades outside 1 to 6 throw instead of indexing out of range.
TolerancePair profile(int grade, RangeKind kind)
{
    if (grade < TightestGrade || grade > WidestGrade)
        throw std::invalid_argument("an accuracy grade is 1 to 6");
    return Profiles[static_cast<size_t>(grade - 1)][static_cast<size_t>(kind)];
}

// The range template: a stored range inside the bounds, or its only stored value inside them.
QString rangeTerm(const QString& e, const ToleranceBounds& b)
{
    return QStringLiteral("(((%1_min >= %2) AND (%1_max <= %3)) OR ((%1_min >= %2) AND "
                          "(%1_min <= %3) AND %1_max=0) OR ((%1_max >= %2) AND (%1_max <= %3 ) "
                          "AND %1_min=0))")
        .arg(e, b.lower.text(), b.upper.text());
}

// A stated maximum under the limit, or, without a maximum, a minimum under it: a grade that
// states only a minimum above the limit holds more of the element than the limit allows.
QString residualTerm(const QString& e, const ExactDecimal& limit)
{
    // For example, Mn with limit 1.8: a stored maximum of 1.2 passes. A stored minimum of 2.0 with
    // no maximum fails.
    return QStringLiteral("((%1_max>0 AND %1_max<=%2) OR (%1_max=0 AND %1_min<=%2))")
        .arg(e, limit.text());
}

} // namespace

std::optional<ToleranceBounds> toleranceBounds(int grade, const ElementEntry& element)
{
    const std::optional<ExactDecimal> minimum = ExactDecimal::fromTyped(element.minimum);
    const std::optional<ExactDecimal> maximum = ExactDecimal::fromTyped(element.maximum);
    // An element with no typed limit gets no bounds, so BuildToleranceCondition can try a residual
    // limit for it.
    if (!minimum && !maximum)
        return std::nullopt;
    ToleranceBounds bounds;
    bounds.kind = minimum && maximum ? RangeKind::Both
                  : minimum          ? RangeKind::MinimumOnly
                                     : RangeKind::MaximumOnly;
    // With only one limit, that limit is both the low and the high end. At grade 1 a minimum of
    // 1.0 gives bounds 1.0 to 1.5, since it is lowered by 0 and raised by 50 per cent.
    const ExactDecimal low = minimum ? *minimum : *maximum;
    const ExactDecimal high = maximum ? *maximum : *minimum;
    const TolerancePair pair = profile(grade, bounds.kind);
    // The lower bound is rounded down and the upper bound up, so rounding never narrows the range.
    // At grade 2 with both limits, 0.30 to 0.50 becomes 0.27 to 0.55.
    bounds.lower = low.scaledByPercent(-pair.lowered)
                       .roundedTo(SignificantDigits, ExactDecimal::Rounding::Down);
    bounds.upper =
        high.scaledByPercent(pair.raised).roundedTo(SignificantDigits, ExactDecimal::Rounding::Up);
    return bounds;
}

std::optional<ExactDecimal> residualLimit(data::DatabaseKind kind, const QString& element)
{
    if (kind != data::DatabaseKind::Ferrous)
        return std::nullopt;
    for (const Residual& r : Residuals) {
        // The element names are compared without regard to case.
        if (element.compare(QLatin1String(r.element), Qt::CaseInsensitive) == 0)
            return ExactDecimal::fromTyped(QLatin1String(r.limit));
    }
    return std::nullopt;
}

bool meetsBounds(const ToleranceBounds& bounds, double storedMinimum, double storedMaximum)
{
    const double lower = bounds.lower.toDouble();
    const double upper = bounds.upper.toDouble();
    // The same three alternatives as rangeTerm: the whole range inside, only a minimum inside, or
    // only a maximum inside.
    return (storedMinimum >= lower && storedMaximum <= upper) ||
           (storedMinimum >= lower && storedMinimum <= upper && storedMaximum == 0) ||
           (storedMaximum >= lower && storedMaximum <= upper && storedMinimum == 0);
}

bool meetsResidualLimit(const ExactDecimal& limit, double storedMinimum, double storedMaximum)
{
    const double l = limit.toDouble();
    return (storedMaximum > 0 && storedMaximum <= l) || (storedMaximum == 0 && storedMinimum <= l);
}

QString BuildToleranceCondition(int grade, const CompositionEntry& entry, data::DatabaseKind kind,
                                int stupLeg, bool residual)
{
    QStringList terms;
    QStringList residuals;
    for (const ElementEntry& row : entry.rows()) {
        // An entered element gets a range term. Only an element with no typed limit can get a
        // residual term.
        if (const auto bounds = toleranceBounds(grade, row)) {
            terms << rangeTerm(row.element, *bounds);
        } else if (const auto limit = residualLimit(kind, row.element)) {
            residuals << residualTerm(row.element, *limit);
        }
    }
    // With no entered element the condition would accept every composition, so the call throws
    // instead.
    if (terms.isEmpty())
        throw std::invalid_argument("a search for equivalents needs at least one element");
    // Residual terms are added only when requested, and only as one bracketed AND group.
    if (residual && !residuals.isEmpty())
        terms << QLatin1Char('(') + residuals.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    // A class of 0 places no restriction on StupLeg.
    if (stupLeg != 0)
        terms << QStringLiteral("stupleg=") + QString::number(stupLeg);
    return QStringLiteral(" WHERE ") + terms.join(QStringLiteral(" AND "));
}

} // namespace equivalents
