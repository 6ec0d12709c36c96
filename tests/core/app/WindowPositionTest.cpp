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
        EXPECT_FALSE(stored.has_value()) << stored->toStdString();
    } else {
        ASSERT_TRUE(stored.has_value());
        EXPECT_EQ(*stored, QString::fromUtf8(c.expected));
    }
}

using State = WindowPlacement::State;

INSTANTIATE_TEST_SUITE_P(WindowPosition, FormatFormPositionTable,
                         ::testing::Values(FormatCase{{State::Minimized, {100, 200}, 96}, nullptr},
                                           FormatCase{{State::Maximized, {100, 200}, 96}, "0,0"},
                                           FormatCase{{State::Normal, {100, 200}, 96}, "1500,3000"},
                                           FormatCase{{State::Normal, {100, 200}, 144},
                                                      "1000,2000"},
                                           FormatCase{{State::Normal, {-8, 30}, 96}, "-120,450"},
                                           FormatCase{{State::Normal, {1, 1}, 120}, "12,12"}));

TEST(WindowPosition, APlacedWindowComesBackWhereItWas)
{
    for (double dpi : {96.0, 120.0, 144.0, 192.0}) {
        for (const QPoint& point :
             {QPoint(1, 1), QPoint(37, 512), QPoint(-1280, 15), QPoint(3839, 2159)}) {
            const auto stored = formatFormPosition({State::Normal, point, dpi});
            ASSERT_TRUE(stored.has_value());
            const RestoredPosition restored = parseFormPosition(*stored, dpi);
            EXPECT_FALSE(restored.maximized) << stored->toStdString();
            EXPECT_EQ(restored.topLeft, point) << "at " << dpi << " dpi";
        }
    }
}

} // namespace
