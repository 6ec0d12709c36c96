#pragma once

#include "ReferenceShell.h"

#include <vector>

namespace bench
{

// The update of a synthetic database from a package of its own rows: brex-cli update from its
// start to its exit, with its peak memory and processor time, against the database's shell
// loading the same rows and building the same keys, indexes, text indexes and statistics the
// update leaves (sqlite3 .import, psql \copy), also from start to exit; the runs of the two take
// turns. The package is made first, its time a figure of its own. `cli` is brex-cli with the
// options that reach the database, `cliEnvironment` what it needs in its environment.
std::vector<Figure> measureUpdate(const db::ConnectionParams& server, const ReferenceShell& shell,
                                  const QStringList& cli, const QStringList& cliEnvironment,
                                  const QString& tempFolder, int runs);

} // namespace bench
