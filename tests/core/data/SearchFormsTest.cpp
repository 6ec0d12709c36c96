#include "data/SearchForms.h"
#include "data/GradeQueries.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <stdexcept>

using data::FormatComposition;
using data::NormalizeDesignation;
using data::QueryInfo;
using data::SplitStandardCondition;

namespace
{

constexpr auto Dropped = data::SpanishDots::Dropped;
constexpr auto Kept = data::SpanishDots::Kept;

struct DesignationCase {
    const char* typed;
    data::SpanishDots dots;
    const char* expected;
};

class NormalizeDesignationTable : public ::testing::TestWithParam<DesignationCase>
{
};

TEST_P(NormalizeDesignationTable, GivesTheStoredSearchForm)
{
    const auto& c = GetParam();
    EXPECT_EQ(NormalizeDesignation(QString::fromUtf8(c.typed), c.dots),
              QString::fromUtf8(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    SearchForms, NormalizeDesignationTable,
    ::testing::Values(
        DesignationCase{"X 5 CrNi 18-10", Kept, "X5CrNi1810"},
        DesignationCase{"S235JR (1.0037)", Kept, "S235JR"},
        // Dots go only for the Spanish F and C series, whatever the case.
        DesignationCase{"F.112", Dropped, "F112"}, DesignationCase{"f.1.12", Dropped, "f112"},
        DesignationCase{"C.45.k", Dropped, "C45k"}, DesignationCase{"F.112", Kept, "F.112"},
        DesignationCase{"AISI.304", Dropped, "AISI.304"},
        // Runs of removed characters are all removed.
        DesignationCase{"A  B--C", Kept, "ABC"}, DesignationCase{"A(x)(y)B", Kept, "AB"},
        DesignationCase{"A(x)B(y)C", Kept, "ABC"},
        // A ")" without its "(" stays; an unclosed "(" drops the rest.
        DesignationCase{"A)B", Kept, "A)B"}, DesignationCase{"S355 (1.0577", Kept, "S355"},
        DesignationCase{"((", Kept, ""}, DesignationCase{"", Kept, ""}));

// Spanish grades are among those searched whenever Spain is chosen, alone or with others, and
// when all countries are (no code).
TEST(SearchForms, SpanishDotsGoWheneverSpainIsAmongTheChosenCountries)
{
    const struct {
        QStringList chosen;
        data::SpanishDots expected;
    } cases[] = {
        {{QStringLiteral("ESP")}, Dropped},
        {{QStringLiteral("CZE"), QStringLiteral("ESP")}, Dropped},
        {{QStringLiteral("esp"), QStringLiteral("USA")}, Dropped},
        {{}, Dropped},
        {{QStringLiteral("DEU")}, Kept},
        {{QStringLiteral("CZE"), QStringLiteral("EHS")}, Kept},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::spanishDotsAmong(c.chosen), c.expected) << qPrintable(c.chosen.join(','));
}

TEST(SearchForms, NormalizeDesignationOfNullIsEmpty)
{
    EXPECT_EQ(NormalizeDesignation(QVariant()), QString());
    EXPECT_EQ(NormalizeDesignation(QVariant(), Dropped), QString());
}

TEST(SearchForms, NormalizeDesignationTakesNumbersAsText)
{
    EXPECT_EQ(NormalizeDesignation(QVariant(11373)), QStringLiteral("11373"));
}

QString withControlCharacters(const char* pattern)
{
    // {7} and {8} stand for the characters that frame a standard's kind in norma_hl.
    QString text = QString::fromUtf8(pattern);
    text.replace(QStringLiteral("{7}"), QString(QChar(7)));
    text.replace(QStringLiteral("{8}"), QString(QChar(8)));
    return text;
}

struct ConditionCase {
    const char* condition;
    const char* kind;
    const char* number;
    const char* designation;
};

class SplitStandardConditionTable : public ::testing::TestWithParam<ConditionCase>
{
};

TEST_P(SplitStandardConditionTable, RecoversWhatTheUserTyped)
{
    const auto& c = GetParam();
    const QueryInfo info = SplitStandardCondition(withControlCharacters(c.condition));
    EXPECT_EQ(info.kind, QString::fromUtf8(c.kind));
    EXPECT_EQ(info.number, QString::fromUtf8(c.number));
    EXPECT_EQ(info.designation, QString::fromUtf8(c.designation));
}

INSTANTIATE_TEST_SUITE_P(
    SearchForms, SplitStandardConditionTable,
    ::testing::Values(
        ConditionCase{"((norma_hl LIKE '%{7}DIN{8}17440|%') AND (znac LIKE 'X5CRNI%'))", "'DIN'",
                      "'17440'", "'X5CRNI*'"},
        // Surrounding blanks, one pair of brackets, other case of the keywords.
        ConditionCase{"  (NORMA_HL like '%{7}ČSN{8}41 7240|%')  ", "'ČSN'", "'41 7240'", ""},
        // The parts may come in any order and among other parts.
        ConditionCase{"((zeme='CZE' OR zeme='DEU') AND (znac LIKE '11%') AND "
                      "(norma_hl LIKE '%{7}EN{8}%'))",
                      "'EN'", "", "'11*'"},
        ConditionCase{"(norma_hl LIKE '%{7}%{8}10025|%')", "'*'", "'10025'", ""},
        // Number only: no kind is invented.
        ConditionCase{"(norma_hl LIKE '%{8}10083|%')", "", "'10083'", ""},
        // A kind whose closing character is missing runs to the end of the part.
        ConditionCase{"(norma_hl LIKE '%{7}DIN')", "'DIN''", "", ""},
        // No standard parts: empty kind and number.
        ConditionCase{"((znac LIKE 'S235*'))", "", "", "'S235*'"},
        ConditionCase{"(zeme='CZE')", "", "", ""}, ConditionCase{"", "", "", ""}));

// The conditions as the searches build them give back what was typed: no LIKE escape, no
// doubled apostrophe, "*" for the wildcard.
TEST(SearchForms, SplitConditionShowsTypedValuesWithoutEscapes)
{
    const struct {
        QString condition;
        const char* kind;
        const char* number;
        const char* designation;
    } cases[] = {
        {data::designationCondition(QStringLiteral("X5_*")), "", "", "'X5_*'"},
        {data::designationCondition(QStringLiteral("D'ARC*")), "", "", "'D'ARC*'"},
        {data::designationCondition(QStringLiteral("50%\\Ni")), "", "", "'50%\\Ni'"},
        {data::standardCondition(QStringLiteral("D'N"), QStringLiteral("17%40_")), "'D'N'",
         "'17%40_'", ""},
        {data::standardCondition(QStringLiteral("O'N**"), QString()), "'O'N*'", "", ""},
    };
    for (const auto& c : cases) {
        const QueryInfo info = SplitStandardCondition(c.condition);
        EXPECT_EQ(info.kind, QString::fromUtf8(c.kind)) << qPrintable(c.condition);
        EXPECT_EQ(info.number, QString::fromUtf8(c.number)) << qPrintable(c.condition);
        EXPECT_EQ(info.designation, QString::fromUtf8(c.designation)) << qPrintable(c.condition);
    }
}

struct CompositionCase {
    QVariant sign;
    QVariant minimum;
    QVariant maximum;
    int decimals;
    const char* expected;
};

class FormatCompositionTable : public ::testing::TestWithParam<CompositionCase>
{
};

TEST_P(FormatCompositionTable, WritesLimitsWithDecimalComma)
{
    const auto& c = GetParam();
    const QString text = FormatComposition(c.sign, c.minimum, c.maximum, c.decimals);
    EXPECT_EQ(text, QString::fromUtf8(c.expected));
    EXPECT_FALSE(text.contains(QLatin1Char('.')));
}

const QVariant Null;

INSTANTIATE_TEST_SUITE_P(
    SearchForms, FormatCompositionTable,
    ::testing::Values(
        CompositionCase{Null, 0.1, 0.25, 2, "0,10 - 0,25%"},
        CompositionCase{QStringLiteral("max"), 0, 0.5, 2, "max 0,50%"},
        CompositionCase{Null, 1.5, 0, 2, "1,50%"}, CompositionCase{Null, 1.5, Null, 2, "1,50%"},
        CompositionCase{QStringLiteral("min"), 12.5, 0, 1, "min 12,5%"},
        CompositionCase{Null, 0, 0, 2, ""}, CompositionCase{Null, Null, Null, 2, ""},
        CompositionCase{QString(), Null, 0, 3, ""}, CompositionCase{Null, 17, 19.5, 0, "17 - 20%"},
        CompositionCase{Null, 0.0005, 0.001, 6, "0,000500 - 0,001000%"},
        // Rounding goes by the value as written in the data, half away from zero.
        CompositionCase{Null, 1.005, 2.675, 2, "1,01 - 2,68%"},
        CompositionCase{Null, 0.125, Null, 2, "0,13%"},
        // Values read back as text from the database count the same.
        CompositionCase{Null, QStringLiteral("0.1"), QStringLiteral("0.25"), 2, "0,10 - 0,25%"},
        // A limit that was given but rounds to nothing still shows.
        CompositionCase{Null, 0.001, Null, 2, "0,00%"},
        CompositionCase{Null, -0.001, Null, 2, "0,00%"}));

TEST(SearchForms, FormatCompositionWritesTheReadersDecimalMark)
{
    EXPECT_EQ(FormatComposition(QStringLiteral("max"), 0.1, 0.25, 2, QLatin1Char('.')),
              QStringLiteral("max 0.10 - 0.25%"));
}

TEST(SearchForms, FormatCompositionRefusesDecimalsOutsideZeroToSix)
{
    for (int decimals : {-1, 7, 100})
        EXPECT_THROW(FormatComposition(QVariant(), 0.1, 0.2, decimals), std::out_of_range)
            << decimals;
    EXPECT_NO_THROW(FormatComposition(QVariant(), 0.1, 0.2, 0));
    EXPECT_NO_THROW(FormatComposition(QVariant(), 0.1, 0.2, 6));
}

} // namespace
