/*
 * Tests the conversion between a window's stored position text and its placement on screen.
 * parseFormPosition turns an 'x,y' pair in twips into pixels at a given DPI, at 1440 twips per
 * inch, and reads '0,0', empty or unreadable text as maximised. formatFormPosition does the
 * reverse and stores nothing for a minimised window. A second, geometry form keeps the window
 * state together with its normal rectangle. besideWindow places a small window next to an active
 * one within the screen.
 */
#include "app/WindowPosition.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using app::formatFormPosition;
using app::parseFormPosition;
using app::RestoredPosition;
using app::WindowPlacement;

namespace
{

struct ParseCase {
    const char* stored;
    double dpi;
    bool maximized;
    QPoint topLeft;
};

class ParseFormPositionTable : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParseFormPositionTable, TwipsBecomePixelsAtTheScreensDpi)
{
    const auto& c = GetParam();
    const RestoredPosition restored = parseFormPosition(QString::fromUtf8(c.stored), c.dpi);
    EXPECT_EQ(restored.maximized, c.maximized);
    // The point is checked only for a placed window.
    if (!c.maximized) {
        EXPECT_EQ(restored.topLeft, c.topLeft);
    }
}

INSTANTIATE_TEST_SUITE_P(
    WindowPosition, ParseFormPositionTable,
    ::testing::Values(ParseCase{"0,0", 96, true, {}}, ParseCase{"", 96, true, {}},
                      ParseCase{"not a position", 96, true, {}},
                      ParseCase{"1500,3000", 96, false, {100, 200}},
                      ParseCase{"1500,3000", 192, false, {200, 400}},
                      ParseCase{"1500,3000", 120, false, {125, 250}},
                      ParseCase{"-150,300", 96, false, {-10, 20}},
                      ParseCase{" 150 , 300 ", 96, false, {10, 20}},
                      // Only one edge at the origin is still a placed window.
                      ParseCase{"1500,0", 96, false, {100, 0}},
                      ParseCase{"0,15", 96, false, {0, 1}}, ParseCase{"1500", 96, false, {100, 0}},
                      // Twips round to the nearest pixel.
                      ParseCase{"22,23", 96, false, {1, 2}}, ParseCase{"7,8", 96, false, {0, 1}}));

struct FormatCase {
    WindowPlacement placement;
    const char* expected; // nullptr: nothing is stored
};

class FormatFormPositionTable : public ::testing::TestWithParam<FormatCase>
{
};

TEST_P(FormatFormPositionTable, StoresTwipsOrTheMaximisedMark)
{
    const auto& c = GetParam();
    const auto stored = formatFormPosition(c.placement);
    if (c.expected == nullptr) {
        // stored-> is evaluated only when the expectation fails, that is, only when a value
        // exists.
        EXPECT_FALSE(stored.has_value()) << stored->toStdString();
    } else {
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, QString::fromUtf8(c.expected));
    }
}

using State = WindowPlacement::State;

// At 96 dpi, 100 px is 100*1440/96 = 1500 twips; at 144 dpi it is 1000, and 1 px at 120 dpi is 12.
// A maximised window is stored as '0,0', which the parser reads back as maximised.
INSTANTIATE_TEST_SUITE_P(
    WindowPosition, FormatFormPositionTable,
    ::testing::Values(FormatCase{{State::Minimized, {100, 200}, 96, {}}, nullptr},
                      FormatCase{{State::Maximized, {100, 200}, 96, {}}, "0,0"},
                      FormatCase{{State::Normal, {100, 200}, 96, {}}, "1500,3000"},
                      FormatCase{{State::Normal, {100, 200}, 144, {}}, "1000,2000"},
                      FormatCase{{State::Normal, {-8, 30}, 96, {}}, "-120,450"},
                      FormatCase{{State::Normal, {1, 1}, 120, {}}, "12,12"}));

TEST(WindowPosition, APlacedWindowComesBackWhereItWas)
{
    // The pixel-to-twip-to-pixel round trip must land on the same pixel at each DPI, including
    // negative, small and large coordinates.
    for (double dpi : {96.0, 120.0, 144.0, 192.0}) {
        for (const QPoint& point :
             {QPoint(1, 1), QPoint(37, 512), QPoint(-1280, 15), QPoint(3839, 2159)}) {
            const auto stored = formatFormPosition({State::Normal, point, dpi, {}});
            ASSERT_TRUE(stored.has_value());
            const RestoredPosition restored = parseFormPosition(*stored, dpi);
            EXPECT_FALSE(restored.maximized) << stored->toStdString();
            EXPECT_EQ(restored.topLeft, point) << "at " << dpi << " dpi";
        }
    }
}

TEST(WindowPosition, EveryStateKeepsItsNormalGeometry)
{
    for (const State state : {State::Normal, State::Maximized, State::Minimized}) {
        // The point is left empty; only the state and the normal rectangle go into the geometry
        // form.
        WindowPlacement placed{state, {}, 96, QRect(-40, 25, 900, 600)};
        const auto stored = app::formatFormGeometry(placed);
        ASSERT_TRUE(stored.has_value());
        const auto restored = app::parseFormGeometry(*stored);
        ASSERT_TRUE(restored.has_value()) << stored->toStdString();
        EXPECT_EQ(restored->state, state) << stored->toStdString();
        EXPECT_EQ(restored->normalGeometry, placed.normalGeometry);
    }
    // Without a normal geometry there is nothing worth storing.
    EXPECT_FALSE(app::formatFormGeometry({State::Maximized, {}, 96, {}}).has_value());
}

TEST(WindowPosition, AnUnreadableGeometryIsNone)
{
    // Each must be rejected: an empty text, a state word without a rectangle, a state word the
    // parser does not accept, zero or negative width, a missing field, non-numbers, an oversize
    // width, and a bare position.
    for (const char* text :
         {"", "maximized", "maximised 0,0,800,600", "normal 0,0,0,600", "normal 0,0,800",
          "normal 0,0,-800,600", "normal a,b,c,d", "normal 0,0,9999999,600", "0,0"})
        EXPECT_FALSE(app::parseFormGeometry(QString::fromUtf8(text)).has_value()) << text;
}

TEST(WindowPosition, ASmallWindowStandsBesideTheActiveOne)
{
    // An anchor at x 100 with width 600 ends at 700, and 700+250 fits within 1280, so the window
    // goes there. An anchor at 600 ends at 1200 and leaves no room, so the window goes to 600-250
    // = 350. A full-width anchor leaves room on neither side, giving 1280-250 = 1030. The top
    // follows the anchor but is held between 0 and 1000-200 = 800.
    const QRect screen(0, 0, 1280, 1000);
    const QSize info(250, 200);
    struct Case {
        QRect anchor;
        QPoint expected;
    } cases[] = {
        {{100, 150, 600, 400}, {700, 150}}, // room on the right
        {{600, 150, 600, 400}, {350, 150}}, // no room on the right: left
        {{0, 150, 1280, 400}, {1030, 150}}, // room on neither side: over the right edge
        {{100, 900, 600, 400}, {700, 800}}, // low anchor: kept on the screen
        {{100, -50, 600, 400}, {700, 0}},   // the caption is never above the screen
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::besideWindow(c.anchor, info, screen), c.expected)
            << c.anchor.x() << "," << c.anchor.y();
}

} // namespace
