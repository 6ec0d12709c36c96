// The private copy a package is checked and loaded from.

#include "PackageFixture.h"

#include "update/PackageFiles.h"
#include "update/PackageStaging.h"
#include "update/UpdateRefused.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using update::Refusal;
using updatetest::refusalOf;

// Each test gets a fresh temporary folder and new signing keys. The source package sits under
// "disk" with one 300000-byte str.txt entry and the default month 11, and the staging folder is
// derived from "data".
class PackageStagingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        keys = update::generateSigningKeys();
        source = updatetest::writeRawPackage(
            folder.filePath(QStringLiteral("disk")),
            {{QStringLiteral("aktual/str.txt"), QByteArray(300000, 'a')}}, keys.privateKey);
        staging = update::stagingFolder(folder.filePath(QStringLiteral("data")));
    }

    QTemporaryDir folder;
    update::SigningKeys keys;
    QString source;
    QString staging;
};

// Staging replaces leftovers, lands inside the staging folder and can be found again. It stays
// valid after the source changes, reuses a package already staged, and disappears with
// removeStaging.
TEST_F(PackageStagingTest, CopyIsWholeAndStaysWhatItWasWhenTheDiskChanges)
{
    // A leftover of an earlier update does not stay beside the new copy.
    QDir().mkpath(staging);
    QFile leftover(QDir(staging).filePath(QStringLiteral("old.zaf")));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    const QString staged =
        update::stagePackage(source, staging, data::DatabaseKind::Ferrous, nullptr);
    EXPECT_EQ(QFileInfo(staged).absolutePath(), QFileInfo(staging).absoluteFilePath());
    EXPECT_FALSE(leftover.exists());
    EXPECT_EQ(update::stagedDescriptor(staging, QStringLiteral(".zaf")), staged);
    // The disk's part is replaced after the copy: the copy still checks out.
    QFile part(update::partFileName(source, 0));
    ASSERT_TRUE(part.open(QIODevice::WriteOnly | QIODevice::Truncate));
    part.write("another package");
    part.close();
    EXPECT_NO_THROW(update::checkPackageFiles(staged, data::DatabaseKind::Ferrous, keys.publicKey));
    // A package already in the folder is taken where it is.
    EXPECT_EQ(update::stagePackage(staged, staging, data::DatabaseKind::Ferrous, nullptr), staged);
    EXPECT_TRUE(QFileInfo::exists(update::partFileName(staged, 0)));

    // After removal the lookup for a staged descriptor returns an empty string.
    update::removeStaging(staging);
    EXPECT_FALSE(QFileInfo::exists(staging));
    EXPECT_TRUE(update::stagedDescriptor(staging, QStringLiteral(".zaf")).isEmpty());
}

// Each case hits one refusal: a wrong database kind, a cancel flag, the month callback, a missing
// part, then an unreadable descriptor.
TEST_F(PackageStagingTest, RefusalsComeBeforeOrDuringTheCopy)
{
    // A ferrous package while the non-ferrous database is open.
    EXPECT_EQ(refusalOf([&] {
                  update::stagePackage(source, staging, data::DatabaseKind::NonFerrous, nullptr);
              }),
              Refusal::OtherDatabase);
    // The flag is already true when staging starts, so the call is refused as Cancelled.
    std::atomic<bool> cancel{true};
    EXPECT_EQ(refusalOf([&] {
                  update::stagePackage(source, staging, data::DatabaseKind::Ferrous, &cancel);
              }),
              Refusal::Cancelled);
    // The month is refused before a part is copied.
    EXPECT_EQ(refusalOf([&] {
                  // The fifth argument receives the parsed descriptor, which shows month 11. The
                  // refusal it throws reaches refusalOf unchanged.
                  update::stagePackage(source, staging, data::DatabaseKind::Ferrous, nullptr,
                                       [](const update::PackageDescriptor& d) {
                                           EXPECT_EQ(d.month, 11);
                                           throw update::UpdateRefused(Refusal::AlreadyPerformed);
                                       });
              }),
              Refusal::AlreadyPerformed);
    // Deleting part 0 leaves the descriptor readable but the parts incomplete.
    QFile::remove(update::partFileName(source, 0));
    EXPECT_EQ(refusalOf([&] {
                  update::stagePackage(source, staging, data::DatabaseKind::Ferrous, nullptr);
              }),
              Refusal::PartsIncomplete);
    // Replacing the descriptor with text that is not a descriptor gives a Descriptor refusal.
    QFile descriptor(source);
    ASSERT_TRUE(descriptor.open(QIODevice::WriteOnly | QIODevice::Truncate));
    descriptor.write("<html>not found</html>");
    descriptor.close();
    EXPECT_EQ(refusalOf([&] {
                  update::stagePackage(source, staging, data::DatabaseKind::Ferrous, nullptr);
              }),
              Refusal::Descriptor);
}

} // namespace
