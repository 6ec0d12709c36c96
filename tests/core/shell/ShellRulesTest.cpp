/*
 * Tests the shell's rules that need no real windows. These cover what a timer tick enables and
 * which title it picks, the country list choice, and choosing a language by name or by setting.
 * They also cover captions and version texts, and the geometry of the main window, child frames,
 * title screen, icons and tiles. The fixture sets the language back to Czech after each test,
 * because some tests switch to English and the texts follow the current language.
 */
#include "app/Session.h"
#include "app/TextTable.h"
#include "shell/CountryListChoice.h"
#include "shell/LanguageChoice.h"
#include "shell/ShellCaptions.h"
#include "shell/ShellGeometry.h"
#include "shell/ShellTimerRules.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

class ShellRulesTest : public ::testing::Test
{
protected:
    void TearDown() override { app::setCurrentLanguage(app::lang::Czech); }
};

TEST_F(ShellRulesTest, TimerOffersLanguageAndUpdateOnlyWithoutOtherWindows)
{
    struct Case {
        int others;
        int results; // of the others, the windows the query information describes
        data::DatabaseChoice databaze;
        bool both;
        bool language, update, windowList;
        app::TitleMode title;
        bool closeQueryInformation;
    };
    using T = app::TitleMode;
    using D = data::DatabaseChoice;
    // The rows follow these rules. The language list is enabled only with no other window open,
    // and the update menu likewise, but not for Both or None. The window list is enabled whenever
    // another window is open. The title is Single when both is false, otherwise Choice with no
    // other window and Info with one. The query information closes when none of the windows it
    // describes remain, as with 1 other window and 0 results.
    const QList<Case> cases = {
        {0, 0, D::Ferrous, false, true, true, false, T::Single, true},
        {1, 1, D::Ferrous, false, false, false, true, T::Single, false},
        // The query information beside its only window, and left over after it.
        {2, 1, D::Ferrous, false, false, false, true, T::Single, false},
        {1, 0, D::Ferrous, false, false, false, true, T::Single, true},
        {0, 0, D::Both, true, true, false, false, T::Choice, true},
        {2, 2, D::Both, true, false, false, true, T::Info, false},
        {0, 0, D::NonFerrous, true, true, true, false, T::Choice, true},
        {3, 1, D::NonFerrous, true, false, false, true, T::Info, false},
        {0, 0, D::None, false, true, false, false, T::Single, true},
    };
    for (const Case& c : cases) {
        // shellTick takes only counts and flags, so each row is checked without opening a window.
        const app::ShellTick t = app::shellTick(c.others, c.results, c.databaze, c.both);
        SCOPED_TRACE(testing::Message() << c.others << " " << c.results << " "
                                        << testing::PrintToString(c.databaze) << " " << c.both);
        EXPECT_EQ(t.languageListEnabled, c.language);
        EXPECT_EQ(t.updateMenuEnabled, c.update);
        EXPECT_EQ(t.windowListEnabled, c.windowList);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.closeQueryInformation, c.closeQueryInformation);
    }
}

TEST_F(ShellRulesTest, CountryListChoice)
{
    // 30 countries and "< Výběr >".
    EXPECT_EQ(app::countryListChoice(30, 31).chooseCountries, true);
    // Index 30 of 31 turns choosing countries on and checks no country (-1). Index 0 turns
    // choosing off and checks item 0. Another index, such as 12 of 27, is checked as it stands.
    EXPECT_EQ(app::countryListChoice(30, 31).checkedCountry, -1);
    EXPECT_EQ(app::countryListChoice(0, 31).chooseCountries, false);
    EXPECT_EQ(app::countryListChoice(0, 31).checkedCountry, 0);
    EXPECT_EQ(app::countryListChoice(12, 27).checkedCountry, 12);
    // Only the arrow keys count as scrolling; Return and letters do not.
    EXPECT_TRUE(app::isScrollKey(Qt::Key_Up));
    EXPECT_TRUE(app::isScrollKey(Qt::Key_Down));
    EXPECT_FALSE(app::isScrollKey(Qt::Key_Return));
    EXPECT_FALSE(app::isScrollKey(Qt::Key_A));
}

TEST_F(ShellRulesTest, LanguageIsChosenByItsNameInTheCurrentLanguage)
{
    // Names match only in the current language: the Czech "Angličtina" finds English, but
    // "English" matches only after switching to English.
    EXPECT_EQ(app::languageForName(QStringLiteral("Angličtina")), app::lang::English);
    EXPECT_EQ(app::languageForName(QStringLiteral("English")), std::nullopt);
    app::setCurrentLanguage(app::lang::English);
    EXPECT_EQ(app::languageForName(QStringLiteral("German")), app::lang::German);
    EXPECT_EQ(app::languageForName(QStringLiteral("Slovak")), app::lang::Slovak);
    EXPECT_EQ(app::languageForName(QStringLiteral("Němčina")), std::nullopt);

    // The setting's text is trimmed and read as a number, and text that is not a number gives the
    // second argument ("x" with 3000 gives 3000). With 6000 as the second argument, "4000" gives
    // 6000.
    EXPECT_EQ(app::languageFromSetting(QStringLiteral("3000"), 0), 3000);
    EXPECT_EQ(app::languageFromSetting(QStringLiteral(" 9000 "), 0), 9000);
    EXPECT_EQ(app::languageFromSetting(QStringLiteral("4000"), 6000), 6000);
    EXPECT_EQ(app::languageFromSetting(QStringLiteral("x"), 3000), 3000);
}

TEST_F(ShellRulesTest, CaptionsOfTheMainWindowAndTheTitleScreen)
{
    // Texts 100 and 528 are joined by " - " and followed by the server name in upper case.
    EXPECT_EQ(app::mainWindowCaption(data::DatabaseChoice::Ferrous, QStringLiteral("dilna:5433")),
              app::txt(100) + QStringLiteral(" - ") + app::txt(528) +
                  QStringLiteral(" - DILNA:5433"));
    EXPECT_TRUE(app::mainWindowCaption(data::DatabaseChoice::NonFerrous, QStringLiteral("x"))
                    .contains(app::txt(529)));
    // The version suffix marks the databases: Z for Ferrous, N for NonFerrous, ZN for both, and
    // nothing for None.
    EXPECT_EQ(app::titleVersionText(data::DatabaseChoice::Ferrous), QStringLiteral("verze 32.5 Z"));
    EXPECT_EQ(app::titleVersionText(data::DatabaseChoice::NonFerrous),
              QStringLiteral("verze 32.5 N"));
    EXPECT_EQ(app::titleVersionText(data::DatabaseChoice::Both), QStringLiteral("verze 32.5 ZN"));
    EXPECT_EQ(app::titleVersionText(data::DatabaseChoice::None), QStringLiteral("verze 32.5"));
    // An invalid date gives no text at all.
    EXPECT_EQ(app::lastUpdateText(QDate(2025, 3, 1), app::lang::Czech),
              app::txt(668) + QStringLiteral(" ") + app::formatUpdateMonth(QDate(2025, 3, 1), 0));
    EXPECT_TRUE(app::lastUpdateText(QDate(), app::lang::Czech).isEmpty());
    app::setCurrentLanguage(app::lang::English);
    // In English the login caption puts the server first, then the quoted program name.
    EXPECT_EQ(app::loginCaption(QStringLiteral("(local)")),
              QStringLiteral("(local) - User login to 'BREX 32.5'"));
}

TEST_F(ShellRulesTest, Geometry)
{
    // The limit is 12000 × 9000 twips. That is 800 × 600 pixels at 96 dpi (15 twips a pixel) and
    // 1200 × 900 at 144 dpi (10 a pixel). So 1600 × 800 at 144 dpi is too small by its height.
    EXPECT_TRUE(app::screenTooSmall(QSize(1024, 599), 96));
    EXPECT_FALSE(app::screenTooSmall(QSize(800, 600), 96));
    EXPECT_TRUE(app::screenTooSmall(QSize(799, 1024), 96));
    EXPECT_TRUE(app::screenTooSmall(QSize(960, 540), 96)); // 1920 × 1080 at scale 2
    EXPECT_FALSE(app::screenTooSmall(QSize(1200, 900), 144));
    // 800 pixels at 144 dpi are 8000 twips
    EXPECT_TRUE(app::screenTooSmall(QSize(1600, 800), 144));
    // The least main window keeps within what the screen offers: a 1920 × 1080 screen at scale
    // 2 leaves 960 × 540 logical pixels (less the panels), and a window 600 high would not fit.
    const struct {
        double dpi;
        QSize available;
        QSize least;
    } minimumCases[] = {
        {96, QSize(), QSize(800, 600)},
        {96, QSize(1920, 1040), QSize(800, 600)},
        {144, QSize(1920, 1040), QSize(1200, 900)},
        {96, QSize(960, 510), QSize(800, 510)},
        {96, QSize(640, 450), QSize(640, 450)},
        {144, QSize(1000, 1040), QSize(1000, 900)},
    };
    // The least size is that limit in pixels, cut to the available size. An empty size cuts
    // nothing, and 144 dpi with 1000 × 1040 gives 1000 × 900.
    for (const auto& c : minimumCases)
        EXPECT_EQ(app::minimumMainWindowSize(c.dpi, c.available), c.least)
            << c.dpi << " " << c.available.width() << "x" << c.available.height();

    // A window opens with a screenful of rows when it shows rows, and never beyond the area: at
    // scale 2 the area of a 1600 × 1000 screen is some 800 × 380 logical pixels.
    using Room = app::RowRoom;
    const struct {
        QSize asked, area;
        Room rows;
        QSize frame;
    } childCases[] = {
        {QSize(450, 420), QSize(1600, 900), Room::Screenful, QSize(450, 600)},
        {QSize(450, 420), QSize(1600, 900), Room::AsAsked, QSize(450, 420)},
        {QSize(450, 700), QSize(1600, 900), Room::Screenful, QSize(450, 700)},
        {QSize(890, 840), QSize(800, 380), Room::Screenful, QSize(800, 380)},
        {QSize(890, 150), QSize(800, 380), Room::AsAsked, QSize(800, 150)},
        {QSize(450, 420), QSize(), Room::Screenful, QSize(450, 420)},
    };
    // Screenful raises a short height, so 450 × 420 opens 450 × 600 in the 1600 × 900 area, while
    // AsAsked keeps it. Both are cut to the area, and an empty area leaves the asked size.
    for (const auto& c : childCases)
        EXPECT_EQ(app::childFrameSize(c.asked, c.area, c.rows), c.frame)
            << c.asked.width() << "x" << c.asked.height() << " in " << c.area.width() << "x"
            << c.area.height();

    // Centred across, bottom edge at half the height; never pushed out of the area.
    EXPECT_EQ(app::titleScreenPosition(QSize(1000, 800), QSize(400, 300)), QPoint(300, 100));
    // The first case gives (1000 − 400) / 2 = 300 across and 800 / 2 − 300 = 100 down. A window
    // larger than the screen is held at 0,0 rather than a negative position.
    EXPECT_EQ(app::titleScreenPosition(QSize(300, 400), QSize(400, 300)), QPoint(0, 0));

    // Icons fill rows from the bottom left. A row holds 500 / 160 = 3 icons, each 30 high, so the
    // first row sits at 300 − 30 = 270 and the fourth icon starts a row at 240.
    const QList<QPoint> icons = app::iconPositions(5, QSize(160, 30), QSize(500, 300));
    EXPECT_EQ(icons, (QList<QPoint>{{0, 270}, {160, 270}, {320, 270}, {0, 240}, {160, 240}}));

    // 1000 / 3 gives tiles 333 wide, and the last takes the remainder, 1000 − 666 = 334. Zero
    // windows give no tiles.
    const QList<QRect> tiles = app::tileVertically(3, QSize(1000, 600));
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles.at(0), QRect(0, 0, 333, 600));
    EXPECT_EQ(tiles.at(2), QRect(666, 0, 334, 600));
    EXPECT_TRUE(app::tileVertically(0, QSize(10, 10)).isEmpty());
}

} // namespace
