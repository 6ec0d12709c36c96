#include "equivalents/CompositionTyping.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using equivalents::CellEdit;
using equivalents::GridCell;

namespace
{

// Keys typed into a cell that starts as `before` with the cursor at its end; "\b" is Backspace.
struct KeyCase {
    const char* name;
    const char* before;
    const char16_t* keys;
    const char* after;
};

class TypingTable : public ::testing::TestWithParam<KeyCase>
{
};

TEST_P(TypingTable, LeavesTheCellAsTheRulesSay)
{
    const KeyCase& c = GetParam();
    const CellEdit edit = equivalents::typeCharacters(CellEdit::atEnd(QString::fromUtf8(c.before)),
                                                      QString::fromUtf16(c.keys));
    EXPECT_EQ(edit.text, QString::fromUtf8(c.after));
}

INSTANTIATE_TEST_SUITE_P(
    CompositionTyping, TypingTable,
    ::testing::Values(
        KeyCase{"OneDigit", "", u"1", "1"},
        // The second digit brings the comma: at most two digits before it.
        KeyCase{"TwoDigitsGetTheirComma", "", u"12", "12,"},
        KeyCase{"ThenTheDecimals", "", u"123", "12,3"},
        KeyCase{"ManyDecimals", "", u"0255", "02,55"},
        KeyCase{"SecondCommaIsRemoved", "", u"123,", "12,3"},
        KeyCase{"CommaAfterTheAutomaticOne", "", u"12,", "12,"},
        KeyCase{"DigitCommaDigits", "", u"0,25", "0,25"},
        KeyCase{"FullStopIsAComma", "", u"1.8", "1,8"}, KeyCase{"LeadingComma", "", u",5", ",5"},
        // A comma only while the cell holds at most three characters with it.
        KeyCase{"CommaIntoThreeDigits", "123", u",", "123"},
        KeyCase{"CommaAfterTwoDigits", "12", u",", "12,"},
        KeyCase{"RetypedAfterBackspaces", "1", u"\b12\b\b7,", "17,"},
        KeyCase{"LettersAndSignsAreDiscarded", "", u"a-+ %'_e1", "1"},
        KeyCase{"BackspaceTakesTheAutomaticComma", "", u"12\b", "12"},
        // Without its comma the cell now holds three digits: no comma is added any more.
        KeyCase{"ThreeDigitsAfterBackspace", "", u"12\b3", "123"},
        KeyCase{"BackspaceOnEmpty", "", u"\b\b", ""}, KeyCase{"LoneComma", "", u",", ","}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST(CompositionTyping, TypedTextReplacesTheSelection)
{
    // "12,5" with "2," selected: typing 7 gives "17" plus its comma.
    const CellEdit selected{QStringLiteral("12,5"), 1, 3};
    const CellEdit typed = equivalents::typeCharacter(selected, QLatin1Char('7'));
    EXPECT_EQ(typed.text, QStringLiteral("175"));
    EXPECT_EQ(typed.start, 2);
    EXPECT_EQ(equivalents::typeCharacter(selected, QChar(equivalents::Backspace)),
              (CellEdit{QStringLiteral("15"), 1, 1}));
    // A rejected key changes nothing, selection included.
    EXPECT_EQ(equivalents::typeCharacter(selected, QLatin1Char('x')), selected);
}

TEST(CompositionTyping, DigitInTheMiddleKeepsTheCursorThere)
{
    const CellEdit edit =
        equivalents::typeCharacter({QStringLiteral("1,5"), 2, 2}, QLatin1Char('2'));
    EXPECT_EQ(edit, (CellEdit{QStringLiteral("1,25"), 3, 3}));
}

// A cell that held `before` holds `after` in one step, the cursor at `cursor` behind what came
// in: a paste at the cursor or over a selection, or a cut.
struct ChangeCase {
    const char* name;
    const char* before;
    const char* after;
    int cursor;
    const char* kept;
};

class PastedText : public ::testing::TestWithParam<ChangeCase>
{
};

TEST_P(PastedText, IsTakenAsIfItsCharactersWereTypedThere)
{
    const ChangeCase& c = GetParam();
    const CellEdit edit = equivalents::retypeChange(QString::fromUtf8(c.before),
                                                    QString::fromUtf8(c.after), c.cursor);
    EXPECT_EQ(edit.text, QString::fromUtf8(c.kept));
}

INSTANTIATE_TEST_SUITE_P(
    CompositionTyping, PastedText,
    ::testing::Values(
        ChangeCase{"DecimalPointBecomesAComma", "", "0.25", 4, "0,25"},
        ChangeCase{"ThreeDigitsGetTheirComma", "", "123", 3, "12,3"},
        ChangeCase{"LettersAndBlanksAreDropped", "", " 12 %", 5, "12,"},
        ChangeCase{"SecondCommaIsDropped", "", "1,5,7", 5, "1,57"},
        ChangeCase{"NothingTakenLeavesTheCell", "1,5", "1,5abc", 6, "1,5"},
        ChangeCase{"AppendedToTheDecimals", "1,5", "1,57", 4, "1,57"},
        // "2," of "12,5" selected and replaced by 7: as the key 7 would.
        ChangeCase{"OverASelection", "12,5", "175", 2, "175"},
        // At the start of "5" the first digit makes two characters, which get their comma.
        ChangeCase{"BeforeTheCellsText", "5", "125", 2, "15,2"},
        ChangeCase{"SameDigitAsTheCellsText", "1", "121", 2, "11,2"},
        ChangeCase{"CommaIntoThreeDigitsRefused", "123", "12,3", 3, "123"},
        // Removing characters is never refused.
        ChangeCase{"CutStands", "12,5", "15", 1, "15"},
        ChangeCase{"EverythingCut", "12,5", "", 0, ""}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST(CompositionTyping, TabWalksMinimumMaximumAndWrapsAfterTheLastRow)
{
    const int rows = 19;
    EXPECT_EQ(equivalents::nextLimitCell({0, 1}, rows), (GridCell{0, 2}));
    EXPECT_EQ(equivalents::nextLimitCell({0, 2}, rows), (GridCell{1, 1}));
    EXPECT_EQ(equivalents::nextLimitCell({18, 2}, rows), (GridCell{0, 1}));
    EXPECT_EQ(equivalents::nextLimitCell({5, 0}, rows), (GridCell{5, 2}));
    EXPECT_EQ(equivalents::previousLimitCell({4, 2}, rows), (GridCell{4, 1}));
    EXPECT_EQ(equivalents::previousLimitCell({4, 1}, rows), (GridCell{3, 2}));
    EXPECT_EQ(equivalents::previousLimitCell({0, 1}, rows), (GridCell{18, 2}));
    // The element column never keeps the focus.
    EXPECT_EQ(equivalents::editableCell({7, 0}), (GridCell{7, 1}));
    EXPECT_EQ(equivalents::editableCell({7, 2}), (GridCell{7, 2}));
}

} // namespace
