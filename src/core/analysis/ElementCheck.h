#pragma once

#include <QString>
#include <optional>
#include <vector>

namespace analysis
{

class HeatAnalysis;

// One element's limits as a grade states them, in per cent; 0 means the limit is not given.
struct ElementRange {
    double minimum = 0;
    double maximum = 0;
    bool stated() const { return minimum != 0 || maximum != 0; }
};

// How a measured heat stands against one element of a grade. An element the grade does not
// state is never a failure; one the grade states but the certificate lacks is not measured.
enum class ElementState { NotStated, NotMeasured, Inside, Outside };

struct ElementCheck {
    QString element;
    ElementRange range;
    std::optional<double> measured;
    ElementState state = ElementState::NotStated;
    // The distance to the nearer limit in per cent of the range, negative outside it; only for
    // an element both stated and measured.
    std::optional<double> margin;
};

// The distance of a value to the nearer limit of a stated range, in per cent of the range: of
// its width when both limits are given (or of the limit itself when they are equal), of the
// limit when only one is. Negative when the value lies outside.
double marginPercent(const ElementRange& range, double measured);

ElementCheck checkElement(const QString& element, const ElementRange& range,
                          std::optional<double> measured);

// Every element of the analysis' kind checked against one grade's ranges, in element-list
// order; ranges holds one range per element of that list.
std::vector<ElementCheck> checkElements(const HeatAnalysis& analysis,
                                        const std::vector<ElementRange>& ranges);

// What the checks of one grade come to: the smallest margin among the elements checked
// (measured and stated), how many of them lie outside and the first of those.
struct GradeFit {
    std::optional<double> smallestMargin;
    int checked = 0;
    int failures = 0;
    QString failingElement;
};
GradeFit fitOf(const std::vector<ElementCheck>& checks);

} // namespace analysis
