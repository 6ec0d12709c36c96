#pragma once

#include "db/ConnectionParams.h"

#include <QSet>
#include <QStringList>

namespace soak
{

// What the workstations of these numbers left behind after they signed off: working tables
// and views, rows of marks, their rows of signed-in workstations, connections or presence rows
// of the soak's programs, and files in their Temp folders. Empty when nothing.
QStringList findLeftovers(const db::ConnectionParams& server, const QSet<QString>& workstations,
                          const QStringList& dataFolders);

} // namespace soak
