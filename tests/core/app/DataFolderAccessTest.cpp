// A data folder that cannot be written, simulated by a name in it taken by a plain file (the
// tests run with rights that no permission bit stops): each use it breaks is named, and only
// those.

#include "app/DataFolderAccess.h"
#include "app/TextTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using app::DataFolderUse;

// A failed ASSERT here returns only from this helper, but it still fails the test.
void occupy(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
}

TEST(DataFolderAccessTest, EachPlaceTakenByAFileBreaksItsOwnUseOnly)
{
    // Each case gives a subfolder name and the one use its blocking must break.
    const struct {
        const char* place;
        DataFolderUse use;
    } cases[] = {
        {"Temp", DataFolderUse::WorkingFiles},   {"Export", DataFolderUse::Exports},
        {"Print", DataFolderUse::ReportLayouts}, {"BrexHelp", DataFolderUse::Help},
        {"aktual", DataFolderUse::Updates},
    };
    for (const auto& c : cases) {
        // A fresh folder for each case keeps one blocked name from affecting the next case.
        QTemporaryDir folder;
        occupy(folder.filePath(QLatin1String(c.place)));
        EXPECT_EQ(app::unwritableDataFolderUses(folder.path()), QList<DataFolderUse>{c.use})
            << c.place;
    }
}

TEST(DataFolderAccessTest, AWritableFolderBreaksNothingAndIsLeftAsItWas)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("Temp"));
    EXPECT_TRUE(app::unwritableDataFolderUses(folder.path()).isEmpty());
    // The check must leave no trace: only the existing Temp remains, and it stays empty.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("Temp")});
    EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("Temp"))).isEmpty());
    // An empty list of uses gives no message.
    EXPECT_TRUE(app::dataFolderProblemMessage(folder.path(), {}).isEmpty());
}

TEST(DataFolderAccessTest, AFolderThatCannotBeMadeBreaksEveryUseAndTheMessageNamesEachOnce)
{
    QTemporaryDir parent;
    const QString data = parent.filePath(QStringLiteral("data"));
    // The data path itself is a file, so the folder cannot be made and all six uses fail,
    // SingleCopy included.
    occupy(data);
    const QList<DataFolderUse> uses = app::unwritableDataFolderUses(data);
    EXPECT_EQ(uses, (QList<DataFolderUse>{DataFolderUse::WorkingFiles, DataFolderUse::Exports,
                                          DataFolderUse::ReportLayouts, DataFolderUse::Help,
                                          DataFolderUse::Updates, DataFolderUse::SingleCopy}));
    const QString message = app::dataFolderProblemMessage(data, uses);
    // The message starts with text 2950 holding the native path, and each of texts 2951 to 2956
    // must appear exactly once.
    EXPECT_TRUE(message.startsWith(app::txt(2950).arg(QDir::toNativeSeparators(data))))
        << message.toStdString();
    for (int text = 2951; text <= 2956; ++text)
        EXPECT_EQ(message.count(app::txt(text)), 1) << text << "\n" << message.toStdString();
}

} // namespace
