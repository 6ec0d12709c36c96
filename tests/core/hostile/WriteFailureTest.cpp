// A disk that fills up while the program writes a file of the user's: the writer says which file
// failed and why, and nothing half-written is left where a whole file is expected.

#include "core/update/PackageFixture.h"

#include "report/ReportExport.h"
#include "report/ReportSettings.h"
#include "update/PackageSignature.h"
#include "update/PackageStaging.h"
#include "update/UpdateRefused.h"

#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

namespace
{

// Far below what each writer writes, far above nothing.
constexpr rlim_t DiskRoom = 4096;

// Bytes that no compression makes smaller, so that the package is as large as they are.
QByteArray incompressible(int words)
{
    QByteArray bytes(words * 4, Qt::Uninitialized);
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), words);
    return bytes;
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WriteFailureTest : public ::testing::Test
{
protected:
    // A file the user saved before: a failed save must leave it as it was.
    QString earlierFile(const QString& name)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Earlier);
        return path;
    }
    QStringList filesIn(const QString& path) const
    {
        return QDir(path).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    static constexpr const char* Earlier = "the earlier file";
    QTemporaryDir folder;
};

TEST_F(WriteFailureTest, AReportCutShortIsNeitherSavedNorLeftHalfWritten)
{
    const QString path = earlierFile(QStringLiteral("report.csv"));
    const QByteArray row(100, 'x');
    // The disk fills while the rows are written, or while the finished report is saved.
    for (const bool fullWhileWriting : {true, false}) {
        SCOPED_TRACE(fullWhileWriting ? "full while writing" : "full while saving");
        const QString scratch = folder.filePath(fullWhileWriting ? "w" : "s");
        QDir().mkpath(scratch);
        report::PendingExport pending(report::ReportFormat::Csv, scratch);
        std::optional<testsupport::FileSizeLimit> full;
        if (fullWhileWriting)
            full.emplace(DiskRoom);
        // Row by row, as the report writers write.
        for (int i = 0; i < 1000; ++i)
            pending.device().write(row);
        if (!fullWhileWriting)
            full.emplace(DiskRoom);
        try {
            pending.saveAs(path);
            full.reset();
            ADD_FAILURE() << "a report cut short was saved";
        } catch (const std::runtime_error& error) {
            full.reset();
            EXPECT_TRUE(QString::fromUtf8(error.what()).contains(QStringLiteral("report")))
                << error.what();
        }
        EXPECT_EQ(contentOf(path), QByteArray(Earlier));
    }
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("report.csv")});
}

TEST_F(WriteFailureTest, ALayoutThatCannotBeSavedLeavesTheEarlierOne)
{
    const QString path = earlierFile(QStringLiteral("layout.sxl"));
    report::ReportSettings settings;
    settings.columns.assign(40, report::ReportColumn::Designation);
    {
        const testsupport::FileSizeLimit full(16);
        EXPECT_THROW(report::saveReportSettings(path, settings), std::runtime_error);
    }
    EXPECT_EQ(contentOf(path), QByteArray(Earlier));
    EXPECT_EQ(filesIn(folder.path()), QStringList{QStringLiteral("layout.sxl")});
}

TEST_F(WriteFailureTest, AStagedCopyCutShortIsRemoved)
{
    const update::SigningKeys keys = update::generateSigningKeys();
    const QString source = updatetest::writeRawPackage(
        folder.filePath(QStringLiteral("disk")),
        {{QStringLiteral("aktual/str.txt"), incompressible(75000)}}, keys.privateKey);
    const QString staging = update::stagingFolder(folder.filePath(QStringLiteral("data")));
    std::optional<update::UpdateRefused> refused;
    {
        const testsupport::FileSizeLimit full(DiskRoom);
        try {
            update::stagePackage(source, staging, data::DatabaseKind::Ferrous, nullptr);
        } catch (const update::UpdateRefused& e) {
            refused = e;
        }
    }
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->reason(), update::Refusal::PartsIncomplete);
    // Which file and why.
    EXPECT_TRUE(refused->detail().contains(QStringLiteral(".z00: the disk is full")))
        << refused->detail().toStdString();
    EXPECT_FALSE(QFileInfo::exists(staging));
    EXPECT_TRUE(update::stagedDescriptor(staging, QStringLiteral(".zaf")).isEmpty());
}

} // namespace
