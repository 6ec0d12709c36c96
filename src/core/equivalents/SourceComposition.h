#pragma once

#include "data/ElementLists.h"
#include "equivalents/CompositionEntry.h"

#include <vector>

namespace db
{
class Connection;
}

namespace equivalents
{

// The stored range of one element of a composition; 0 means "not given".
struct StoredRange {
    double minimum = 0;
    double maximum = 0;
    int decimals = 2;
};

// A composition record of ocvse_ch as the equivalents read it: the range of every element of
// the database, in element order, and the class (`StupLeg`).
struct StoredComposition {
    std::vector<StoredRange> ranges;
    int stupLeg = 0;
    bool found = false;
};

StoredComposition readComposition(db::Connection& connection, data::DatabaseKind kind,
                                  int cisloInt);

// `Pripoj` of the composition entry: the entry of a stored composition, each given limit with
// the decimals the record states and a decimal comma, as the user would have typed it.
CompositionEntry entryOf(const StoredComposition& composition, data::DatabaseKind kind);

// A stored limit as text with its decimals and a full stop ("0.30"); empty for 0.
QString storedLimitText(double value, int decimals);

} // namespace equivalents
