#pragma once

#include <QString>

namespace results
{
class CommandSet;
}

namespace equivalents
{

class CompositionEntry;

// The rows of a window's table whose grade meets a condition of compositionCondition.
QString compositionFilterCondition(const QString& compositionCondition);

// `FilChemSloz`: the window's next history step holds the rows of the table shown whose grade
// meets the entry; the query information of that step names the file in the temp folder that
// describes the entry (chs3x1_2.txt). False when nothing was entered, or when nothing matched
// or the step could not be made (the window reported it and shows what it showed before).
bool FilChemSloz(results::CommandSet& window, const CompositionEntry& entry);

} // namespace equivalents
