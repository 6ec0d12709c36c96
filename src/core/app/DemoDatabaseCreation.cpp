/*
 * Finds the command-line program, builds its "demo create" arguments from the connection settings,
 * and runs it to the end, collecting what it printed into a DemoCreation. runDemoCreation builds
 * its own arguments through demoCreationArguments. findCommandLineProgram is called separately to
 * supply the program path.
 */
#include "app/DemoDatabaseCreation.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace app
{

namespace
{

const QString ProgramName = QStringLiteral("brex-cli");
// Ten minutes: 10 × 60 × 1000 = 600000 milliseconds.
constexpr int CreationTimeoutMilliseconds = 10 * 60 * 1000;

bool isProgram(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

QString findCommandLineProgram(const QString& programFolder)
{
    const QDir folder(programFolder);
    // The folder beside the program is tried first, then ../cli/. cleanPath folds the "..", so
    // "/x/bin/../cli/brex-cli" is returned as "/x/cli/brex-cli".
    for (const QString& candidate :
         {folder.filePath(ProgramName), folder.filePath(QStringLiteral("../cli/") + ProgramName)}) {
        if (isProgram(candidate))
            return QDir::cleanPath(candidate);
    }
    // Gives an empty string when the program is not on the PATH either.
    return QStandardPaths::findExecutable(ProgramName);
}

QStringList demoCreationArguments(const db::ConnectionParams& server)
{
    QStringList arguments{QStringLiteral("demo"), QStringLiteral("create")};
    // The SQLite backend needs only its data folder. Any other backend gets the server text and
    // the user.
    if (server.backend == db::Backend::Sqlite) {
        arguments << QStringLiteral("--data") << server.folder;
    } else {
        arguments << QStringLiteral("--server") << server.serverText() << QStringLiteral("--user")
                  << server.user;
    }
    return arguments;
}

DemoCreation runDemoCreation(const QString& commandLineProgram, const db::ConnectionParams& server)
{
    DemoCreation result;
    QProcess process;
    // Merges stdout and stderr, so that readAll returns the whole output in the order it was
    // printed.
    process.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Only Postgres gets a password. It travels in the child's environment.
    if (server.backend == db::Backend::Postgres)
        environment.insert(QStringLiteral("BREX_PASSWORD"), server.password);
    process.setProcessEnvironment(environment);
    process.start(commandLineProgram, demoCreationArguments(server));
    // When the program cannot start, output holds only Qt's reason and succeeded stays false.
    if (!process.waitForStarted()) {
        result.output = process.errorString();
        return result;
    }
    const bool finished = process.waitForFinished(CreationTimeoutMilliseconds);
    result.output = QString::fromUtf8(process.readAll()).trimmed();
    if (!finished) {
        // After the time-out the child is killed and reaped. The output then holds what was read
        // plus the error text.
        process.kill();
        process.waitForFinished();
        result.output += QLatin1Char('\n') + process.errorString();
        return result;
    }
    // A crash, or a non-zero exit code, counts as failure.
    result.succeeded = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

} // namespace app
