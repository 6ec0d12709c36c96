#pragma once

#include <QLockFile>
#include <QString>

namespace app
{

// Keeps a second copy of the program from starting for the same user: the first one holds a
// lock file in the data folder for as long as it runs. A lock left by a program that crashed
// is taken over, since its process is gone.
class SingleInstance
{
public:
    explicit SingleInstance(const QString& dataFolder);

    // True when no other copy runs; this one then holds the lock until it goes.
    bool tryAcquire();
    bool isHeld() const { return m_lock.isLocked(); }
    // The lock file could not be made at all (a data folder that cannot be written): whether
    // another copy runs cannot be told, and the program goes on rather than refuse to start.
    bool cannotLock() const;

    static QString lockFileName() { return QStringLiteral("brex.lock"); }

private:
    QLockFile m_lock;
};

} // namespace app
