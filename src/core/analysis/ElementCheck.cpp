/*
 * Compares a heat's measured values with one grade's element limits, giving each element a state
 * and a margin in per cent. fitOf folds a grade's checks into its smallest margin, how many
 * elements were checked and the first failing element. checkElements pairs the kind's element list
 * with the ranges by position, so the ranges must follow that order.
 */
#include "analysis/ElementCheck.h"

#include "analysis/HeatAnalysis.h"
#include "data/ElementLists.h"

#include <algorithm>
#include <cmath>

namespace analysis
{

double marginPercent(const ElementRange& range, double measured)
{
    // A limit of 0 counts as not given.
    const bool hasMinimum = range.minimum != 0;
    const bool hasMaximum = range.maximum != 0;
    if (hasMinimum && hasMaximum) {
        // For example, range 0.30–0.50 with 0.35 measured gives distance min(0.05, 0.15) = 0.05
        // and width 0.20, so the margin is 25. Measured 0.55 gives −0.05, so −25.
        const double distance = std::min(measured - range.minimum, range.maximum - measured);
        const double width = range.maximum - range.minimum;
        // A range of one value: its distance is weighed against the value itself.
        const double scale = width > 0 ? width : range.maximum;
        return distance / scale * 100;
    }
    // Only a maximum is given here: measured 0.02 against a maximum of 0.04 gives 50.
    if (hasMaximum)
        return (range.maximum - measured) / range.maximum * 100;
    // Only a minimum is left here: measured 0.60 against a minimum of 0.50 gives 20.
    return (measured - range.minimum) / range.minimum * 100;
}

ElementCheck checkElement(const QString& element, const ElementRange& range,
                          std::optional<double> measured)
{
    // Starts NotStated with no margin. Both early returns leave the margin empty, so fitOf skips
    // those elements.
    ElementCheck check{element, range, measured, ElementState::NotStated, std::nullopt};
    if (!range.stated())
        return check;
    if (!measured) {
        check.state = ElementState::NotMeasured;
        return check;
    }
    // A value equal to a limit counts as inside.
    const bool belowMinimum = range.minimum != 0 && *measured < range.minimum;
    const bool aboveMaximum = range.maximum != 0 && *measured > range.maximum;
    check.state = belowMinimum || aboveMaximum ? ElementState::Outside : ElementState::Inside;
    // A value exactly on a limit has no margin left, whatever the rounding of the division.
    check.margin = check.state == ElementState::Inside &&
                           (*measured == range.minimum || *measured == range.maximum)
                       ? 0.0
                       : marginPercent(range, *measured);
    return check;
}

std::vector<ElementCheck> checkElements(const HeatAnalysis& analysis,
                                        const std::vector<ElementRange>& ranges)
{
    const QStringList& elements = data::elementList(analysis.kind());
    std::vector<ElementCheck> checks;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        // When ranges is shorter than the list, the remaining elements get an empty range and so
        // come out NotStated.
        const ElementRange range = static_cast<size_t>(i) < ranges.size()
                                       ? ranges[static_cast<size_t>(i)]
                                       : ElementRange{};
        checks.push_back(checkElement(elements[i], range, analysis.value(elements[i])));
    }
    return checks;
}

GradeFit fitOf(const std::vector<ElementCheck>& checks)
{
    GradeFit fit;
    for (const ElementCheck& check : checks) {
        // Only elements that are both stated and measured carry a margin and are counted.
        if (!check.margin)
            continue;
        ++fit.checked;
        if (!fit.smallestMargin || *check.margin < *fit.smallestMargin)
            fit.smallestMargin = check.margin;
        // The post-increment records the element only when failures was still 0. That makes it the
        // first outside element in list order.
        if (check.state == ElementState::Outside && fit.failures++ == 0)
            fit.failingElement = check.element;
    }
    return fit;
}

} // namespace analysis
