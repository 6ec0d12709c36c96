#pragma once

// Making the demonstration databases when a server holds none: the login offers it and runs
// the command-line program's "demo create" on the same server.

#include "db/ConnectionParams.h"

#include <QString>
#include <QStringList>

namespace app
{

struct DemoCreation {
    bool succeeded = false;
    QString output; // what the command said, for the box shown when it failed
};

// Where "brex-cli" is: beside the program, in the build tree's cli folder, or on the PATH;
// empty when nowhere.
QString findCommandLineProgram(const QString& programFolder);

// The arguments of "brex-cli demo create" for that server. The password never goes on the
// command line: runDemoCreation passes it in the environment.
QStringList demoCreationArguments(const db::ConnectionParams& server);

// Runs "brex-cli demo create" and waits for it (a few minutes at most).
DemoCreation runDemoCreation(const QString& commandLineProgram, const db::ConnectionParams& server);

} // namespace app
