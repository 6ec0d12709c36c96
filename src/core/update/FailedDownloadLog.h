#pragma once

#include <QString>

namespace update
{

// A file the server would not hand over after every attempt, noted for whoever looks after
// the workstation: a line "date text-331 remote-path" appended to "Error.log" in the folder
// the file was meant for. Only the path is written, never the server's login. A log that
// cannot be written is passed over: the download's own refusal says what went wrong.
void noteFailedDownload(const QString& folder, const QString& remotePath);

} // namespace update
