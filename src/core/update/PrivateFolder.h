#pragma once

#include <QString>

// A folder of one update's files in the system's temporary folder, readable by the user only
// and removed when the update ends. A run that is killed cannot remove its own: the next run
// removes every such folder whose program is no longer running.
namespace update
{

class PrivateFolder
{
public:
    // Throws UpdateRefused(Download) when no folder can be made.
    PrivateFolder();
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    QString path() const { return m_path; }

    // Removes the folders of runs that are gone; returns how many. `parent` is the system's
    // temporary folder unless a test names another.
    static int removeStale(const QString& parent = QString());

private:
    QString m_path;
};

} // namespace update
