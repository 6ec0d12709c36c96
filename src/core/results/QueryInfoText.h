#pragma once

#include "results/StyledText.h"

#include <QString>

namespace results
{

// One call of `Predej_Info`: a block of the query information of a result window.
struct QueryInfoBlock {
    QString caption; // the window's caption
    int index = 0;   // 0 the header, 1 … MaxView a history step, MaxView + 1 the find
    QString kind;    // standard kind, quoted; or the name of a filter description file
    QString number;  // standard number, quoted
    QString designation;
    QString countries;       // "Zem : 'AUT' OR 'CZE' OR ", header only
    QString secondCountries; // the equivalents' other countries, header only
};

// The text of a block. maxView: `MaxView`; tempFolder: where a filter by composition left its
// description file, which the block of its step shows instead of the three texts.
StyledText queryInfoText(const QueryInfoBlock& block, int maxView, const QString& tempFolder);

// True when the block starts the text anew (the header clears the box).
inline bool startsQueryInfo(const QueryInfoBlock& block)
{
    return block.index == 0 && !block.kind.contains(QLatin1String(".txt"), Qt::CaseInsensitive);
}

} // namespace results
