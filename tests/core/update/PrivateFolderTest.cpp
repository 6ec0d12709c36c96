// The folders of update runs in the temporary folder: private while a run lasts, gone after it,
// and those of killed runs removed by the next one, never those of a run still going.

#include "update/PrivateFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(PrivateFolder, IsTheOwnersAloneAndGoesWithTheRun)
{
    QString path;
    {
        const update::PrivateFolder folder;
        path = folder.path();
        const QFileInfo info(path);
        ASSERT_TRUE(info.isDir());
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther | QFile::WriteGroup |
                                        QFile::WriteOther | QFile::ExeGroup | QFile::ExeOther),
                  QFile::Permissions());
        QFile file(QDir(path).filePath(QStringLiteral("aktual.zaf")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PrivateFolder, FoldersOfRunsThatAreGoneAreRemovedAndNoOthers)
{
    const QTemporaryDir parent;
    const QString running =
        QStringLiteral("brex-update-%1-0123abcd").arg(QCoreApplication::applicationPid());
    // No process has a number this high.
    const QString killed = QStringLiteral("brex-update-999999999-0123abcd");
    const QString foreign = QStringLiteral("brex-update-notanumber");
    const QString unrelated = QStringLiteral("other-999999999");
    for (const QString& name : {running, killed, foreign, unrelated})
        ASSERT_TRUE(QDir(parent.path()).mkpath(name + QStringLiteral("/inner")));

    EXPECT_EQ(update::PrivateFolder::removeStale(parent.path()), 1);
    const QStringList left = QDir(parent.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    EXPECT_EQ(left, (QStringList{running, foreign, unrelated}));
}

} // namespace
