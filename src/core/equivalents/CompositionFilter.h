#pragma once

#include <QString>

namespace equivalents
{

class CompositionEntry;

// A filter of a result window by chemical composition: the condition on the element limits and
// the file describing it for the query information.
struct CompositionFilter {
    QString condition;       // empty: nothing was entered, the window stays as it is
    QString descriptionFile; // chs3x1_2.txt, in the temp folder
};

// Writes the description of the entry for history slot `slot` of window `window` into the temp
// folder and returns the filter; nothing is written for an empty entry.
CompositionFilter makeCompositionFilter(const CompositionEntry& entry, const QString& tempFolder,
                                        const QString& workstation, int window, int slot);

// The rows of the shown table whose grade meets the condition: the select of the filtered
// history view.
QString compositionFilterSelect(const QString& shownTable, const QString& condition);

} // namespace equivalents
