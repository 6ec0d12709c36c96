#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(SingleInstance, SecondCopyIsRefusedWhileTheFirstRuns)
{
    QTemporaryDir folder;
    auto first = std::make_unique<app::SingleInstance>(folder.path());
    ASSERT_TRUE(first->tryAcquire());
    EXPECT_TRUE(first->tryAcquire()); // asking again keeps it

    app::SingleInstance second(folder.path());
    EXPECT_FALSE(second.tryAcquire());
    EXPECT_FALSE(second.isHeld());
    EXPECT_TRUE(first->isHeld()); // the refused start changed nothing

    first.reset();
    EXPECT_TRUE(second.tryAcquire());
}

// A lock file as a program leaves it: its process number, its name, this computer and this
// computer's boot.
void writeLock(const QTemporaryDir& folder, qint64 pid, const QByteArray& name)
{
    QFile lock(QDir(folder.path()).filePath(app::SingleInstance::lockFileName()));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly | QIODevice::Truncate));
    lock.write(QByteArray::number(pid) + "\n" + name + "\n" + QSysInfo::machineHostName().toUtf8() +
               "\n" + QSysInfo::machineUniqueId() + "\n" + QSysInfo::bootUniqueId() + "\n");
}

TEST(SingleInstance, LockOfAProgramThatIsGoneIsTakenOver)
{
    // A live process keeps its lock ...
    QTemporaryDir alive;
    const QByteArray self =
        QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName().toUtf8();
    writeLock(alive, QCoreApplication::applicationPid(), self);
    EXPECT_FALSE(app::SingleInstance(alive.path()).tryAcquire());

    // ... the lock of a process that has ended is free.
    QProcess gone;
    gone.start(QStringLiteral("true"));
    ASSERT_TRUE(gone.waitForFinished());
    const qint64 pid = gone.processId();
    QTemporaryDir folder;
    writeLock(folder, pid > 0 ? pid : 4194303, "true");
    app::SingleInstance next(folder.path());
    EXPECT_TRUE(next.tryAcquire());
}

} // namespace
