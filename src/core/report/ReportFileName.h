#pragma once

#include <QString>

namespace report
{

// The name a report is offered under when it is printed to a file: its title without the marks
// of a shortened caption ("…", "...") and without the characters a file name cannot hold, with
// the suffix; "BREX" when nothing is left of the title.
QString reportFileName(const QString& title, const QString& suffix);

} // namespace report
