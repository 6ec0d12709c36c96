#pragma once

#include <QString>

namespace equivalents
{

class CompositionEntry;

// The condition on the element limits of `vsewithchs` that a search or a filter by chemical
// composition uses. An element with both limits asks for a grade whose own range lies inside
// them; a minimum alone for a grade that reaches it (by its minimum, or by its maximum when it
// gives no minimum); a maximum alone likewise from below. A limit of 0 in the data means "not
// given". Values are written as SQL numbers. Empty when nothing was entered.
QString compositionCondition(const CompositionEntry& entry);

} // namespace equivalents
