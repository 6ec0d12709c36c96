/*
 * Checks, without a database, the SQL condition texts that the grade query helpers build: the
 * standard condition matched inside norma_hl, the designation condition on znac and the country
 * condition on zeme. A parameterized suite compares standardCondition's output for each typed kind
 * and number with a pattern built by like(). Another test passes built conditions back through
 * SplitStandardCondition to show they come apart into the quoted values that were typed. The
 * expected strings pin the rules: blanks dropped, apostrophes doubled, % and _ escaped with a
 * backslash, and * turned into %.
 */
#include "data/GradeQueries.h"
#include "data/SearchForms.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

// Character that comes before a standard's kind in the norma_hl pattern; in every expected value
// it is followed by the kind and then N.
const QChar K(7);
// Character that comes before the standard's number; when a number is given, | follows it, e.g.
// "%" K "DIN" N "17440|%", and with a kind only the pattern ends N "%".
const QChar N(8);

QString like(const QString& pattern)
{
    // Wraps a pattern in the bracketed LIKE form that standardCondition returns, so like("%x%")
    // gives "(norma_hl LIKE '%x%')".
    return QStringLiteral("(norma_hl LIKE '") + pattern + QStringLiteral("')");
}

struct StandardCase {
    const char* name;
    const char* kind;
    const char* number;
    // An empty QString here means the helper must return no condition at all.
    QString expected;
};

class StandardConditionForms : public ::testing::TestWithParam<StandardCase>
{
};

TEST_P(StandardConditionForms, MatchInsideTheStandardField)
{
    const auto& c = GetParam();
    EXPECT_EQ(data::standardCondition(QString::fromUtf8(c.kind), QString::fromUtf8(c.number)),
              c.expected);
}

// The lambda at the end turns each case's name into the test name, so a failure names the case.
INSTANTIATE_TEST_SUITE_P(
    GradeQueries, StandardConditionForms,
    ::testing::Values(
        StandardCase{"KindAndNumber", "DIN", "17440",
                     like(QStringLiteral("%") + K + "DIN" + N + "17440|%")},
        StandardCase{"KindOnly", "ČSN", "", like(QStringLiteral("%") + K + "ČSN" + N + "%")},
        StandardCase{"NumberOnly", "", "17440", like(QStringLiteral("%") + N + "17440|%")},
        // The number is searched in its stored form, the kind without blanks.
        StandardCase{"NumberInSearchForm", " GB/T ", "41 20-10",
                     like(QStringLiteral("%") + K + "GB/T" + N + "412010|%")},
        StandardCase{"KindWithBlanks", "DIN EN", "",
                     like(QStringLiteral("%") + K + "DINEN" + N + "%")},
        // Two asterisks at the end of a kind mean one wildcard; a short kind keeps both.
        StandardCase{"KindWithTwoAsterisks", "ČSN**", "",
                     like(QStringLiteral("%") + K + "ČSN%" + N + "%")},
        StandardCase{"ShortKindWithTwoAsterisks", "**", "",
                     like(QStringLiteral("%") + K + "%%" + N + "%")},
        StandardCase{"StarInTheNumber", "", "174*", like(QStringLiteral("%") + N + "174%|%")},
        // What the user types is searched as text, never as SQL.
        StandardCase{"ApostropheAndPercent", "D'N", "17%40_",
                     like(QStringLiteral("%") + K + "D''N" + N + "17\\%40\\_|%")},
        StandardCase{"NothingTyped", " ", "", QString()}),
    [](const ::testing::TestParamInfo<StandardCase>& info) {
        // gtest accepts only letters, digits and underscores in these names, which is why the case
        // names are written in CamelCase.
        return std::string(info.param.name);
    });

TEST(GradeQueries, StandardConditionsComeApartAgain)
{
    // The parts are combined as a search would combine them, each in brackets and joined with AND,
    // so the split has to find each part among the others.
    const QString condition =
        QStringLiteral("(") +
        data::standardCondition(QStringLiteral("DIN"), QStringLiteral("17440")) +
        QStringLiteral(" AND ") + data::designationCondition(QStringLiteral("X5CrNi*")) +
        QStringLiteral(")");
    const data::QueryInfo info = data::SplitStandardCondition(condition);
    // Each value comes back wrapped in apostrophes, and the designation gets its * back in place
    // of the stored %.
    EXPECT_EQ(info.kind, QStringLiteral("'DIN'"));
    EXPECT_EQ(info.number, QStringLiteral("'17440'"));
    EXPECT_EQ(info.designation, QStringLiteral("'X5CrNi*'"));

    const data::QueryInfo kindOnly =
        data::SplitStandardCondition(data::standardCondition(QStringLiteral("ČSN"), QString()));
    EXPECT_EQ(kindOnly.kind, QStringLiteral("'ČSN'"));
    // With only a kind given, no number is recovered.
    EXPECT_EQ(kindOnly.number, QString());
}

TEST(GradeQueries, DesignationConditionUsesTheSearchForm)
{
    // Blanks are dropped from the stored form: " 11 373 " becomes 11373. In the third case the
    // bracketed part and the blank before it go, leaving S235JR.
    EXPECT_EQ(data::designationCondition(QStringLiteral(" 11 373 ")),
              QStringLiteral("(znac LIKE '11373')"));
    EXPECT_EQ(data::designationCondition(QStringLiteral("X5CrNi*")),
              QStringLiteral("(znac LIKE 'X5CrNi%')"));
    EXPECT_EQ(data::designationCondition(QStringLiteral("S235JR (1.0037)")),
              QStringLiteral("(znac LIKE 'S235JR')"));
    // The Spanish series lose their dots only when Spanish grades are searched.
    EXPECT_EQ(data::designationCondition(QStringLiteral("F.112"), data::SpanishDots::Dropped),
              QStringLiteral("(znac LIKE 'F112')"));
    // Without the SpanishDots argument the dots are kept.
    EXPECT_EQ(data::designationCondition(QStringLiteral("F.112")),
              QStringLiteral("(znac LIKE 'F.112')"));
    EXPECT_EQ(data::designationCondition(QStringLiteral("O'Neil%_")),
              QStringLiteral("(znac LIKE 'O''Neil\\%\\_')"));
    // " - " normalizes to nothing, so no condition is produced.
    EXPECT_EQ(data::designationCondition(QStringLiteral(" - ")), QString());
}

TEST(GradeQueries, CountryConditionQuotesCodesInCapitals)
{
    // Codes are trimmed and upper-cased, and the terms are joined with OR without brackets.
    EXPECT_EQ(data::countryCondition({QStringLiteral("cze"), QStringLiteral(" DEU")}),
              QStringLiteral("zeme='CZE' OR zeme='DEU'"));
    EXPECT_EQ(data::countryCondition({QStringLiteral("X'Y")}), QStringLiteral("zeme='X''Y'"));
    // An empty list gives no condition.
    EXPECT_EQ(data::countryCondition({}), QString());
}

TEST(GradeQueries, DemonstrationCountriesOfEachDatabase)
{
    // The demonstration code lists have fixed sizes: 29 for the ferrous database and 25 for the
    // non-ferrous one.
    EXPECT_EQ(data::databaseCountryCodes(data::DatabaseKind::Ferrous).size(), 29);
    EXPECT_EQ(data::databaseCountryCodes(data::DatabaseKind::NonFerrous).size(), 25);
    EXPECT_TRUE(
        data::databaseCountryCodes(data::DatabaseKind::NonFerrous).contains(QStringLiteral("DAN")));
}

} // namespace
