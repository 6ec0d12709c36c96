#pragma once

#include "ReferenceShell.h"

#include <optional>
#include <vector>

namespace db
{
class Connection;
}

namespace bench
{

// The mechanical-properties window on a synthetic database: a change of grade (its basic page:
// usage, types and the tree of conditions) against the shell running the same statements, and
// the first screen of the material type with the most grades against the shell reading those
// 40 rows by the index.
std::vector<Figure> measureMechanical(db::Connection& c, const ReferenceShell& shell,
                                      const QString& tempFolder, int runs);

} // namespace bench
