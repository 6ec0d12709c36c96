/*
 * Checks splitTypedStandard, which takes typed criteria and a list of known standard kinds. When
 * the kind field holds a whole standard and the number field is blank, it splits the standard
 * after the longest known kind that is followed by a space. The designation always passes through
 * unchanged. Whitespace is trimmed and collapsed, and matching ignores case while keeping the
 * typed casing.
 */
#include "search/StandardSplit.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using search::SearchCriteria;
using search::splitTypedStandard;

namespace
{

TEST(StandardSplitTest, AWholeStandardInTheKindFieldIsSplitAtTheLongestKnownKind)
{
    // The empty entry must be ignored. DIN and DIN EN together show that the longer kind wins, so
    // "DIN EN 10025" splits after EN.
    const QStringList kinds = {QString(),
                               QStringLiteral("DIN"),
                               QStringLiteral("DIN EN"),
                               QStringLiteral("JIS"),
                               QStringLiteral("ČSN"),
                               QStringLiteral("EN")};
    const struct {
        const char* kind;
        const char* number;
        const char* splitKind;
        const char* splitNumber;
    } cases[] = {
        {"DIN 17440", "", "DIN", "17440"},
        {"  DIN   17440 ", "", "DIN", "17440"},
        {"DIN EN 10025", "", "DIN EN", "10025"},
        {"din en 10025-2", "", "din en", "10025-2"},
        {"JIS G 4303", "", "JIS", "G 4303"},
        {"ČSN 41 1373", "  ", "ČSN", "41 1373"},
        {"EN 10088*", "", "EN", "10088*"},
        // A kind alone, a kind glued to its number or an unknown kind stays as typed.
        {"DIN", "", "DIN", ""},
        {"DIN EN", "", "DIN EN", ""},
        {"DIN17440", "", "DIN17440", ""},
        {"GOST 380", "", "GOST 380", ""},
        {"DINX 17440", "", "DINX 17440", ""},
        // A number typed into its own field is kept as it is.
        {"DIN 17440", "17100", "DIN 17440", "17100"},
        {"DIN", "17440", "DIN", "17440"},
        {"", "41 1373", "", "41 1373"},
    };
    for (const auto& c : cases) {
        const SearchCriteria typed{QStringLiteral("kept"), QString::fromUtf8(c.kind),
                                   QString::fromUtf8(c.number)};
        const SearchCriteria split = splitTypedStandard(typed, kinds);
        EXPECT_EQ(split.designation, QStringLiteral("kept"));
        // Where the expected kind equals the typed kind, both fields must come back exactly as
        // typed, number included. A blank number such as "  " still allows a split, as the ČSN
        // case shows.
        const bool unchanged = QString::fromUtf8(c.kind) == QString::fromUtf8(c.splitKind);
        EXPECT_EQ(split.standardKind,
                  unchanged ? typed.standardKind : QString::fromUtf8(c.splitKind))
            << c.kind << "/" << c.number;
        EXPECT_EQ(split.standardNumber,
                  unchanged ? typed.standardNumber : QString::fromUtf8(c.splitNumber))
            << c.kind << "/" << c.number;
    }
    // Without known kinds nothing is split.
    const SearchCriteria typed{QString(), QStringLiteral("DIN 17440"), QString()};
    EXPECT_EQ(splitTypedStandard(typed, {}).standardKind, QStringLiteral("DIN 17440"));
}

} // namespace
