/*
 * Checks the about information gathered with an open database and with none. gather takes the
 * connection, the database name and the data folder; once a demonstration note is written, it
 * reports the note entry for the current language. TearDown sets the language back to Czech,
 * because the loop changes a setting that outlives the test.
 */
#include "app/AboutInfo.h"

#include "app/TextTable.h"
#include "demo/DemoNote.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace
{

class AboutInfoTest : public testsupport::BothBackends
{
protected:
    void TearDown() override
    {
        app::setCurrentLanguage(app::lang::Czech);
        BothBackends::TearDown();
    }
};

TEST_P(AboutInfoTest, DemonstrationNoteIsShownInTheCurrentLanguage)
{
    const QString folder = QStringLiteral("/data/brex");
    app::AboutInfo plain =
        app::AboutInfo::gather(connection.get(), QStringLiteral("BREX32_NZ"), folder);
    EXPECT_TRUE(plain.demoNote.isEmpty());
    EXPECT_EQ(plain.databaseKind, app::txt(529));
    EXPECT_EQ(plain.dataFolder, folder);
    EXPECT_EQ(plain.version, QStringLiteral(BREX_VERSION));
    EXPECT_EQ(plain.programTitle, app::txt(100));

    demo::writeDemoNote(*connection, demo::demonstrationNote());
    for (int i = 0; i < 4; ++i) {
        // Entry i of the note is expected for language value i * 3000.
        const int jazyk = i * 3000;
        app::setCurrentLanguage(jazyk);
        const app::AboutInfo info =
            app::AboutInfo::gather(connection.get(), QStringLiteral("BREX32_Z"), folder);
        EXPECT_EQ(info.demoNote, demo::demonstrationNote()[static_cast<size_t>(i)]) << jazyk;
        // With this database name, text 528 is expected; the other name above gave 529.
        EXPECT_EQ(info.databaseKind, app::txt(528));
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(AboutInfoTest);

TEST(AboutInfo, BeforeADatabaseIsOpenOnlyTheProgramIsDescribed)
{
    // A null connection is accepted and leaves the database fields empty.
    const app::AboutInfo info = app::AboutInfo::gather(nullptr, QString(), QStringLiteral("/d"));
    EXPECT_TRUE(info.databaseKind.isEmpty());
    EXPECT_TRUE(info.demoNote.isEmpty());
    EXPECT_FALSE(info.version.isEmpty());
}

} // namespace
