#include "app/SingleInstance.h"

#include <QDir>

namespace app
{

SingleInstance::SingleInstance(const QString& dataFolder)
    : m_lock(QDir(dataFolder).filePath(lockFileName()))
{
    // Only a lock whose process is gone is stale; a running program keeps it however long.
    m_lock.setStaleLockTime(0);
}

bool SingleInstance::tryAcquire()
{
    if (m_lock.isLocked())
        return true;
    return m_lock.tryLock(0);
}

bool SingleInstance::cannotLock() const
{
    return !m_lock.isLocked() && m_lock.error() != QLockFile::NoError &&
           m_lock.error() != QLockFile::LockFailedError;
}

} // namespace app
