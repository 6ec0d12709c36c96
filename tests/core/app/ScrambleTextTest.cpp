#include "app/ScrambleText.h"

#include <QSet>

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using app::LoginScramble;
using app::ProxyScramble;
using app::ScrambleParameters;
using app::ScrambleText;

namespace
{

const QString Alphabet =
    QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._");

struct RoundTripCase {
    const char* text;
    ScrambleParameters parameters;
};

class ScrambleTextRoundTrip : public ::testing::TestWithParam<RoundTripCase>
{
};

TEST_P(ScrambleTextRoundTrip, TwiceGivesTheOriginalAndOnceKeepsTheShape)
{
    const QString text = QString::fromUtf8(GetParam().text);
    const ScrambleParameters& p = GetParam().parameters;
    const QString once = ScrambleText(text, p);
    EXPECT_EQ(once.size(), text.size());
    EXPECT_EQ(ScrambleText(once, p), text);
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (Alphabet.contains(text[i])) {
            EXPECT_TRUE(Alphabet.contains(once[i])) << i;
            EXPECT_NE(once[i], text[i]) << "symbol left in place at " << i;
        } else {
            EXPECT_EQ(once[i], text[i]) << "character outside the alphabet changed at " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scramble, ScrambleTextRoundTrip,
    ::testing::Values(
        RoundTripCase{"", LoginScramble}, RoundTripCase{"a", LoginScramble},
        RoundTripCase{"lune4826", LoginScramble}, RoundTripCase{"Hb4kWz71QcPe_", ProxyScramble},
        RoundTripCase{"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz._",
                      LoginScramble},
        RoundTripCase{"heslo s mezerami, čárkami a #!@ znaky", ProxyScramble},
        RoundTripCase{"Žluťoučký kůň úpěl ďábelské ódy", LoginScramble},
        RoundTripCase{"emoji \xF0\x9F\x94\x91 key", LoginScramble},
        RoundTripCase{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", {0, 0, 0}},
        RoundTripCase{"Negative.Seeds_42", {-5, -30306, 2147483647}}));

TEST(Scramble, PositionDrivesTheMappingNotJustTheSymbol)
{
    const QString scrambled = ScrambleText(QString(40, QLatin1Char('a')), LoginScramble);
    EXPECT_GT(QSet<QChar>(scrambled.begin(), scrambled.end()).size(), 5);
}

TEST(Scramble, TheTwoParameterSetsScrambleDifferently)
{
    for (const char* text : {"lune4826", "Password1", "x"}) {
        const QString plain = QString::fromUtf8(text);
        EXPECT_NE(ScrambleText(plain, LoginScramble), ScrambleText(plain, ProxyScramble)) << text;
        // The proxy set does not undo the login set.
        EXPECT_NE(ScrambleText(ScrambleText(plain, LoginScramble), ProxyScramble), plain) << text;
    }
}

TEST(Scramble, TheThreeNumbersFormOneParameterSet)
{
    const QString text = QStringLiteral("Secret_2024");
    EXPECT_EQ(ScrambleText(text, 1, 2, 3), ScrambleText(text, ScrambleParameters{1, 2, 3}));
    EXPECT_NE(ScrambleText(text, 1, 2, 3), ScrambleText(text, 1, 2, 4));
    EXPECT_NE(ScrambleText(text, 1, 2, 3), ScrambleText(text, 2, 1, 3));
}

} // namespace
