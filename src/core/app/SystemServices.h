#pragma once

#include <QString>

#include <functional>

// Small wrappers of the operating system that every window uses.
namespace app
{

// The folder with the directory separator "/" appended unless it already ends with "/" or "\".
QString WithBackslash(const QString& folder);

// True when the file or folder exists. With a path, the name after its last "/" is looked for in
// the folder before it, case ignored (a path without "/" is looked for in the current folder; a
// path ending in "/" tests that folder). With only a folder, the folder itself is tested. When
// both are given the path is used; both empty give false.
bool PathExists(const QString& path, const QString& folder = QString());

// The per-user data folder: $BREX_DATA_DIR when set, else "BREX 32" under the standard per-user
// data location. Made when missing.
QString dataFolder();

// Makes "Temp/" and "BrexHelp" under the data folder when missing and returns the Temp folder's
// path ending with "/". A folder that cannot be made is simply not there.
QString PrepareFolders(const QString& dataFolder);

// This computer's network name without trailing NUL characters; "localhost" when it has none.
QString ComputerName();

// The system's temporary folder, ending with "/".
QString WindowsTempFolder();

// The trace hook of the start-up, login, connection and exit steps. It records nothing unless
// a sink is installed or the environment sets BREX_TRACE=1, which prints each line to stderr
// under the logging category "brex.trace". startNew marks the first line of a run.
void WriteTrace(const QString& text, bool startNew = false);

using TraceSink = std::function<void(const QString& text, bool startNew)>;
// Installs the sink that receives every trace line; an empty function removes it.
void setTraceSink(TraceSink sink);

} // namespace app
