/*
 * Runs the shared checks in order: lone commas are cleared first so they count as empty, then an
 * empty entry is refused, then the first row whose minimum exceeds its maximum is reported with
 * text 422.
 */
#include "equivalents/CompositionConfirmation.h"

#include "equivalents/CompositionEntry.h"

namespace equivalents
{

Confirmation checkEntry(CompositionEntry& entry)
{
    entry.dropLoneCommas();
    if (entry.isEmpty())
        return {Confirmation::Outcome::NothingEntered, -1, 0};
    const int row = entry.firstRowWithMinimumAboveMaximum();
    if (row >= 0)
        return {Confirmation::Outcome::MinimumAboveMaximum, row, 422};
    return Confirmation::accepted();
}

} // namespace equivalents
