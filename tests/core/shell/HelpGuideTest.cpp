/*
 * Tests app::prepareHelpGuide, which copies a guide folder into a "BrexHelp" folder inside the
 * data folder and returns the page to open. The tests also check that the guide shipped with the
 * program has an index and a page for each language. Every folder is a QTemporaryDir, so nothing
 * is left behind after a test.
 */
#include "shell/HelpGuide.h"
#include "app/TextTable.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

void write(const QString& path, const QByteArray& content)
{
    QFile f(path);
    // ASSERT_TRUE in a void helper leaves only this helper, so the calling test goes on and then
    // fails when it compares the missing content.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    // A missing or unreadable file reads as empty, so a comparison fails instead of the read
    // aborting the test.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(HelpGuide, CopiedIntoTheDataFolderAndOpenedInTheLanguage)
{
    QTemporaryDir guide;
    QTemporaryDir data;
    write(guide.filePath(QStringLiteral("index.html")), "index");
    write(guide.filePath(QStringLiteral("en.html")), "english");
    const QString target = data.filePath(QStringLiteral("BrexHelp"));

    // English has its page en.html, so the path returned is that page inside the copy, not in the
    // source guide.
    EXPECT_EQ(app::prepareHelpGuide(guide.path(), data.path(), app::lang::English),
              QDir(target).filePath(QStringLiteral("en.html")));
    // A language without its page opens the index.
    EXPECT_EQ(app::prepareHelpGuide(guide.path(), data.path(), app::lang::German),
              QDir(target).filePath(QStringLiteral("index.html")));
    EXPECT_EQ(read(QDir(target).filePath(QStringLiteral("en.html"))), "english");

    // A newer guide replaces the copy.
    write(guide.filePath(QStringLiteral("en.html")), "english, second edition");
    // A second call over an existing copy must overwrite the older file rather than keep it.
    app::prepareHelpGuide(guide.path(), data.path(), app::lang::English);
    EXPECT_EQ(read(QDir(target).filePath(QStringLiteral("en.html"))), "english, second edition");
}

TEST(HelpGuide, NoGuideNoPage)
{
    QTemporaryDir empty;
    QTemporaryDir data;
    // An existing empty folder and a path that does not exist both give an empty result; language
    // 0 is passed because no page can be found either way.
    EXPECT_TRUE(app::prepareHelpGuide(empty.path(), data.path(), 0).isEmpty());
    EXPECT_TRUE(
        app::prepareHelpGuide(empty.filePath(QStringLiteral("missing")), data.path(), 0).isEmpty());
}

TEST(HelpGuide, ProgramsGuideHasEveryLanguage)
{
    // The guide shipped with the program: an index and a page per language.
    const QDir shipped(QStringLiteral(BREX_SOURCE_DIR "/resources/help"));
    EXPECT_TRUE(shipped.exists(app::HelpIndexPage));
    // Each of the four languages must have the file helpPage names for it; streaming jazyk names
    // the language that fails.
    for (int jazyk : {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        EXPECT_TRUE(shipped.exists(app::helpPage(jazyk))) << jazyk;
    }
}

} // namespace
