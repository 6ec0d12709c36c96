#pragma once

#include "search/GradeSearch.h"

#include <QStringList>

namespace search
{

// Users often type a whole standard, "DIN 17440", into the field of its kind. With the number
// field blank, such text is split into the longest known kind it begins with (followed by a
// blank) and the rest as the number: "DIN EN 10025" is "DIN EN" and "10025", "JIS G 4303" is
// "JIS" and "G 4303". Text that is a kind itself or begins with no known kind, and anything typed
// into the number field, stay as they are.
SearchCriteria splitTypedStandard(const SearchCriteria& typed, const QStringList& knownKinds);

} // namespace search
