#pragma once

#include "SoakOptions.h"

namespace soak
{

// Makes the soak database (a synthetic ferrous database of that many grades) unless the server
// holds it already. Throws db::DbError or std::runtime_error.
void prepareDatabase(const db::ConnectionParams& server, qint64 grades, quint64 seed);

// Runs every probe once on one workstation, then the workstations side by side for the time
// given, and at the end looks for what any of them left behind.
SoakReport runSoak(const SoakOptions& options);

} // namespace soak
