#pragma once

#include "data/ElementLists.h"

#include <optional>

namespace app
{
class Settings;
}

// A data phase left for the next start: the package needs a newer program, so its copy waits
// in the staging folder until the program has been updated. The settings "Aktual" ("Z" or
// "NZ"), "AktualRok" (four digits) and "AktualMesic" (1 to 12) hold it.
namespace update
{

struct PendingUpdate {
    data::DatabaseKind kind = data::DatabaseKind::Ferrous;
    int year = 0; // four digits
    int month = 0;
};

// The pending phase, if the settings hold one. Settings that are not exactly of that form are
// damaged: they are cleared and nothing is pending, so the start goes on with the login.
std::optional<PendingUpdate> readPendingUpdate(app::Settings& settings);

void storePendingUpdate(app::Settings& settings, const PendingUpdate& pending);
void clearPendingUpdate(app::Settings& settings);

} // namespace update
