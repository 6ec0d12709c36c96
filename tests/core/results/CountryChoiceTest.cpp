/*
 * Checks how result windows let the user pick countries. The tests cover which country codes the
 * boxes show for each database kind in every language and how CountryChoice turns toggled boxes
 * into a query condition and its accepted form. They also cover how an earlier choice is marked
 * without ticking anything and how a choice is put into words for a caption. Boxes are addressed
 * by index into the code list given to CountryChoice, while the condition keeps the order of the
 * clicks, not that of the boxes.
 */
#include "results/CountryChoice.h"
#include "results/SearchCountries.h"

#include "app/CountryMenu.h"
#include "app/TextTable.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

using results::CountryChoice;

// Turns each box text number of a database kind into its text in the given language, then into a
// country code, so every language can be compared with one code list.
QStringList boxCodes(data::DatabaseKind kind, int jazyk)
{
    QStringList codes;
    for (const int number : results::countryBoxTexts(kind))
        codes << app::countryCode(app::TextTable::instance().text(number, jazyk));
    return codes;
}

const QStringList& ferrousCodes()
{
    // Twenty-nine ferrous codes in box order. The test that ticks every box expects exactly this
    // many conditions.
    static const QStringList codes = {
        QStringLiteral("AUS"), QStringLiteral("AUT"), QStringLiteral("BEL"), QStringLiteral("BGR"),
        QStringLiteral("BRA"), QStringLiteral("CAN"), QStringLiteral("CHE"), QStringLiteral("CHN"),
        QStringLiteral("CZE"), QStringLiteral("DEU"), QStringLiteral("EHS"), QStringLiteral("ESP"),
        QStringLiteral("FIN"), QStringLiteral("FRA"), QStringLiteral("GBR"), QStringLiteral("HUN"),
        QStringLiteral("IND"), QStringLiteral("IRN"), QStringLiteral("ISO"), QStringLiteral("ITA"),
        QStringLiteral("JPN"), QStringLiteral("KOR"), QStringLiteral("NOR"), QStringLiteral("POL"),
        QStringLiteral("ROM"), QStringLiteral("RUS"), QStringLiteral("SRB"), QStringLiteral("SWE"),
        QStringLiteral("USA")};
    return codes;
}

TEST(CountryChoice, BoxesShowTheCountriesOfEachDatabaseInEveryLanguage)
{
    // The non-ferrous list has 25 codes: compared with the ferrous one it lacks BGR, BRA, CHN, IRN
    // and KOR and adds DAN.
    const QStringList nonFerrous = {
        QStringLiteral("AUS"), QStringLiteral("AUT"), QStringLiteral("BEL"), QStringLiteral("CAN"),
        QStringLiteral("CHE"), QStringLiteral("CZE"), QStringLiteral("DAN"), QStringLiteral("DEU"),
        QStringLiteral("EHS"), QStringLiteral("ESP"), QStringLiteral("FIN"), QStringLiteral("FRA"),
        QStringLiteral("GBR"), QStringLiteral("HUN"), QStringLiteral("IND"), QStringLiteral("ISO"),
        QStringLiteral("ITA"), QStringLiteral("JPN"), QStringLiteral("NOR"), QStringLiteral("POL"),
        QStringLiteral("ROM"), QStringLiteral("RUS"), QStringLiteral("SRB"), QStringLiteral("SWE"),
        QStringLiteral("USA")};
    for (const int jazyk :
         {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        // Puts the language number into any failure message.
        SCOPED_TRACE(jazyk);
        EXPECT_EQ(boxCodes(data::DatabaseKind::Ferrous, jazyk), ferrousCodes());
        EXPECT_EQ(boxCodes(data::DatabaseKind::NonFerrous, jazyk), nonFerrous);
    }
}

// One scenario: its name, the codes clicked in order, and the condition and accepted text expected
// after the clicks.
struct TickCase {
    const char* name;
    QStringList clicks; // codes, in the order the boxes are clicked
    QString condition;
    QString accepted;
};

// Test names and failures name the case, not its bytes.
void PrintTo(const TickCase& c, std::ostream* out)
{
    *out << c.name;
}

class CountryTicking : public ::testing::TestWithParam<TickCase>
{
};

TEST_P(CountryTicking, ConditionFollowsTheTickingOrder)
{
    CountryChoice choice(ferrousCodes());
    // indexOf gives each code's box; a code missing from the list would give -1, which toggle
    // ignores.
    for (const QString& code : GetParam().clicks)
        choice.toggle(static_cast<int>(ferrousCodes().indexOf(code)));
    EXPECT_EQ(choice.condition(), GetParam().condition);
    EXPECT_EQ(choice.accepted(), GetParam().accepted);
    // The ticked state of every box must agree with the ticked codes, so no box is ticked that the
    // condition leaves out, and the reverse.
    for (int box = 0; box < choice.boxCount(); ++box) {
        const bool ticked = choice.tickedCodes().contains(choice.codeOf(box));
        EXPECT_EQ(choice.isTicked(box), ticked) << choice.codeOf(box).toStdString();
    }
}

// No ticked country gives an empty condition and the accepted text "*"; otherwise the accepted
// text is the condition in parentheses. Clicking a ticked box unticks it, and ticking it again
// appends it at the end: AUT, CZE, DEU, CZE, CZE leaves AUT, DEU, CZE.
const TickCase tickCases[] = {
    {"NothingMeansAllCountries", {}, QString(), QStringLiteral("*")},
    {"OneCountry",
     {QStringLiteral("CZE")},
     QStringLiteral("zeme='CZE'"),
     QStringLiteral("(zeme='CZE')")},
    {"TwoInClickOrder",
     {QStringLiteral("USA"), QStringLiteral("AUS")},
     QStringLiteral("zeme='USA' OR zeme='AUS'"),
     QStringLiteral("(zeme='USA' OR zeme='AUS')")},
    {"UntickedCountryLeaves",
     {QStringLiteral("AUT"), QStringLiteral("CZE"), QStringLiteral("AUT")},
     QStringLiteral("zeme='CZE'"),
     QStringLiteral("(zeme='CZE')")},
    {"TickedTwiceIsGone",
     {QStringLiteral("DEU"), QStringLiteral("DEU")},
     QString(),
     QStringLiteral("*")},
    {"TickedAgainGoesToTheEnd",
     {QStringLiteral("AUT"), QStringLiteral("CZE"), QStringLiteral("DEU"), QStringLiteral("CZE"),
      QStringLiteral("CZE")},
     QStringLiteral("zeme='AUT' OR zeme='DEU' OR zeme='CZE'"),
     QStringLiteral("(zeme='AUT' OR zeme='DEU' OR zeme='CZE')")},
    {"MiddleOneLeaves",
     {QStringLiteral("AUS"), QStringLiteral("BEL"), QStringLiteral("CAN"), QStringLiteral("BEL")},
     QStringLiteral("zeme='AUS' OR zeme='CAN'"),
     QStringLiteral("(zeme='AUS' OR zeme='CAN')")},
};

// Each instance takes its case's name.
INSTANTIATE_TEST_SUITE_P(Cases, CountryTicking, ::testing::ValuesIn(tickCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CountryChoice, EveryCountryTickedGivesTheWholeList)
{
    CountryChoice choice(ferrousCodes());
    // Every box in order, so the accepted text runs from AUS to USA with 29 codes.
    for (int box = 0; box < choice.boxCount(); ++box)
        choice.toggle(box);
    const QString accepted = choice.accepted();
    EXPECT_TRUE(accepted.startsWith(QStringLiteral("(zeme='AUS' OR zeme='AUT' OR ")));
    EXPECT_TRUE(accepted.endsWith(QStringLiteral(" OR zeme='USA')")));
    EXPECT_EQ(accepted.count(QStringLiteral("zeme=")), 29);
}

TEST(CountryChoice, BoxesOutsideTheListAreIgnored)
{
    // With two boxes only 0 and 1 exist; -1 and 2 change nothing, and the choice still accepts all
    // countries.
    CountryChoice choice({QStringLiteral("AUS"), QStringLiteral("AUT")});
    choice.toggle(-1);
    choice.toggle(2);
    EXPECT_FALSE(choice.isTicked(2));
    EXPECT_EQ(choice.accepted(), QStringLiteral("*"));
}

TEST(CountryChoice, EarlierChoiceMarksItsCountriesOnly)
{
    struct Case {
        results::EarlierCountryChoice earlier;
        QStringList marked;
    };
    // With its flag set, an earlier choice marks every box whatever its codes; otherwise only the
    // listed codes are marked, read back here in box order.
    const QList<Case> cases = {
        {{false, {}}, {}},
        {{false, {QStringLiteral("AUT"), QStringLiteral("CZE"), QStringLiteral("USA")}},
         {QStringLiteral("AUT"), QStringLiteral("CZE"), QStringLiteral("USA")}},
        // The codes of the menu need not come in the order of the boxes.
        {{false, {QStringLiteral("USA"), QStringLiteral("AUS")}},
         {QStringLiteral("AUS"), QStringLiteral("USA")}},
        {{true, {}}, ferrousCodes()},
    };
    for (const Case& c : cases) {
        CountryChoice choice(ferrousCodes());
        choice.showEarlierChoice(c.earlier);
        QStringList marked;
        for (int box = 0; box < choice.boxCount(); ++box) {
            if (choice.wasChosenEarlier(box))
                marked << choice.codeOf(box);
        }
        EXPECT_EQ(marked, c.marked);
        // Marking is only a reminder: nothing is ticked.
        EXPECT_EQ(choice.accepted(), QStringLiteral("*"));
    }
}

// A dialog names the chosen countries as a person reads them, not in the query information's
// form with its operators and quotes.
TEST(CountryChoice, CaptionReadsAsWords)
{
    // The caption is text 232 and " : ", then either the upper-cased codes joined by ", " or, with
    // none, text 145. countryText adds " OR" to the latter.
    const QString head = app::txt(232) + QStringLiteral(" : ");
    EXPECT_EQ(results::countryCaption({QStringLiteral("cze"), QStringLiteral("DEU")}),
              head + QStringLiteral("CZE, DEU"));
    EXPECT_EQ(results::countryCaption({}), head + app::txt(145));
    EXPECT_EQ(results::countryText({}), head + app::txt(145) + QStringLiteral(" OR"));
}

} // namespace
