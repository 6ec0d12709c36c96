#pragma once

#include "data/ElementLists.h"

namespace results
{
class CommandSet;
class ToolbarState;
} // namespace results

namespace results
{

// The hand-over buttons of a result window of grades that follow its current row: mechanical
// properties exist for Czech steels only (and, when checkMechanicalData, only for those with a
// row in `practm`); equivalents by composition only in the ferrous database. A button whose
// target window is not there stays disabled.
void updateHandOverButtons(const results::CommandSet& window, results::ToolbarState& toolbar,
                           data::DatabaseKind kind, bool checkMechanicalData);

} // namespace results
