#pragma once

#include "equivalents/SourceGrades.h"

#include <vector>

namespace db
{
class Connection;
}

namespace cli
{

// SOURCE of a command: a key_int, or COUNTRY:DESIGNATION ("CZE:12 050"); every grade it
// names. Throws UsageError for another form and CommandFailed when no grade has it.
std::vector<equivalents::SourceGrade> resolveSource(db::Connection& connection,
                                                    const QString& source);

} // namespace cli
