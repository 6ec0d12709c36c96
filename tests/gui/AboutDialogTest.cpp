// The About dialog: the facts of the program, and the note of a demonstration database.

#include "DialogChecks.h"

#include "app/AboutDialog.h"
#include "app/LanguageSwitch.h"
#include "app/Settings.h"
#include "app/TextTable.h"
#include "demo/DemoNote.h"
#include "support/TestDatabase.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

using gui::AboutDialog;

// Runs each test once per backend on the fixture's connection. Each test gets its own temporary
// folder and a Settings rooted in it; the fields are built in declaration order, so the folder
// exists before settings reads its path.
class AboutDialogTest : public testsupport::BothBackends
{
protected:
    void TearDown() override
    {
        // The tests switch language. Setting Czech back here means the next test starts in Czech
        // whatever this one left behind.
        app::setCurrentLanguage(app::lang::Czech);
        BothBackends::TearDown();
    }
    static QLabel* label(QWidget& dialog, const char* name)
    {
        // Finds the label by object name. It returns null when no QLabel child bears that name.
        return dialog.findChild<QLabel*>(QLatin1String(name));
    }

    QTemporaryDir folder;
    app::Settings settings{folder.path()};
};

TEST_P(AboutDialogTest, ShowsTheProgramTheDataAndTheDemonstrationNote)
{
    {
        // The inner scope destroys this first dialog before the demonstration note is written into
        // the same connection.
        AboutDialog plain(connection.get(), QStringLiteral("BREX32_NZ"), folder.path(), settings);
        plain.show();
        EXPECT_EQ(label(plain, "lblTitle")->text(), app::txt(100));
        EXPECT_TRUE(label(plain, "lblVersion")->text().endsWith(QStringLiteral(BREX_VERSION)));
        EXPECT_EQ(label(plain, "lblDatabase")->text(), app::txt(529));
        EXPECT_EQ(label(plain, "lblDataFolder")->text(), folder.path());
        // With no note in the database, the note label stays hidden.
        EXPECT_FALSE(label(plain, "lblDemoNote")->isVisible());
    }

    demo::writeDemoNote(*connection, demo::demonstrationNote());
    AboutDialog dialog(connection.get(), QStringLiteral("BREX32_Z"), folder.path(), settings);
    dialog.show();
    EXPECT_TRUE(label(dialog, "lblDemoNote")->isVisible());
    // The note list holds one entry per language: index 0 is read here, before the switch, and
    // index 2 after English is chosen below.
    EXPECT_EQ(label(dialog, "lblDemoNote")->text(), demo::demonstrationNote()[0]);
    EXPECT_EQ(label(dialog, "lblDatabase")->text(), app::txt(528));
    guitest::expectNothingCutOffOrOverlapping(dialog);

    // A change of language reaches the open dialog, the note included.
    switchLanguage(app::lang::English, settings);
    EXPECT_EQ(dialog.windowTitle(), app::txt(183));
    EXPECT_EQ(label(dialog, "lblDemoNote")->text(), demo::demonstrationNote()[2]);
    // After the switch, the database label is compared with fixed English text rather than with a
    // text table lookup.
    EXPECT_EQ(label(dialog, "lblDatabase")->text(), QStringLiteral("Ferrous metals"));
    guitest::expectNothingCutOffOrOverlapping(dialog);
    // The screenshot is taken on one backend only, so the single file about-en is written once.
    if (GetParam() == db::Backend::Sqlite)
        guitest::saveScreenshot(dialog, QStringLiteral("about-en"));

    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

BREX_INSTANTIATE_BOTH_BACKENDS(AboutDialogTest);

// With no connection and an empty name, the database label, its picture and the note label are all
// hidden.
TEST(AboutDialog, BeforeLoginThereIsNoDatabaseToDescribe)
{
    QTemporaryDir folder;
    app::Settings settings{folder.path()};
    AboutDialog dialog(nullptr, QString(), folder.path(), settings);
    dialog.show();
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblDatabase"))->isVisible());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("imgDatabase"))->isVisible());
    EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("lblDemoNote"))->isVisible());
    guitest::expectNothingCutOffOrOverlapping(dialog);
}

} // namespace
