#pragma once

#include "db/ConnectionParams.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace soak
{

// What one soak run does: how many workstations work on which database, for how long, and the
// seed that makes each workstation's sequence of commands the same again.
struct SoakOptions {
    db::ConnectionParams server; // the server, without a database
    int workstations = 4;
    int seconds = 60;
    quint64 seed = 1;
    // Each workstation keeps its own data folder (its Temp/ files) under this one.
    QString dataFolder;
};

// What a run came to. It passed when nothing failed and nothing was left behind.
struct SoakReport {
    QMap<QString, int> operations; // command name -> how often it ran
    QStringList errors;
    QStringList leftovers;
    int totalOperations() const;
    bool passed() const { return errors.isEmpty() && leftovers.isEmpty(); }
    QString summary() const;
};

} // namespace soak
