/*
 * Checks how an entered composition becomes the condition of a tolerance search.
 * BuildToleranceCondition turns a grade and an entry into a SQL WHERE text, toleranceBounds widens
 * one element's range into exact bounds, and meetsBounds tests stored limits against them.
 * similarityCodes and similarityCondition split a code string and match it. Expectations are exact
 * texts, so a change in rounding or in the spacing of the generated SQL fails here.
 */
#include "equivalents/ToleranceCondition.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/ExactDecimal.h"
#include "equivalents/SimilarityFill.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using equivalents::CompositionEntry;
using equivalents::LimitColumn;

namespace
{

// Rows are found by element name, so the order of the triples does not matter; an empty text
// leaves that limit out.
CompositionEntry
entryOf(data::DatabaseKind kind,
        std::initializer_list<std::tuple<const char*, const char*, const char*>> limits)
{
    CompositionEntry e(data::elementList(kind));
    for (const auto& [element, minimum, maximum] : limits) {
        const int row = e.rowOf(QString::fromUtf8(element));
        e.setLimit(row, LimitColumn::Minimum, QString::fromUtf8(minimum));
        e.setLimit(row, LimitColumn::Maximum, QString::fromUtf8(maximum));
    }
    return e;
}

const auto Ferrous = data::DatabaseKind::Ferrous;

TEST(ToleranceCondition, WidensTheEnteredRangeByTheGradeAndWritesItWithAFullStop)
{
    // Grade 2 widens by 10 per cent: 0.20 × 0.9 = 0.18 and 0.30 × 1.1 = 0.33. A candidate passes
    // with both limits inside, with only a minimum inside (C_max=0), or with only a maximum inside
    // (C_min=0).
    EXPECT_EQ(equivalents::BuildToleranceCondition(2, entryOf(Ferrous, {{"C", "0,20", "0,30"}}),
                                                   Ferrous, 0, false),
              QStringLiteral(" WHERE (((C_min >= 0.18) AND (C_max <= 0.33)) OR ((C_min >= 0.18) "
                             "AND (C_min <= 0.33) AND C_max=0) OR ((C_max >= 0.18) AND (C_max <= "
                             "0.33 ) AND C_min=0))"));
}

struct BoundsCase {
    const char* name;
    int grade;
    const char* minimum;
    const char* maximum;
    const char* lower;
    const char* upper;
};

TEST(ToleranceCondition, BoundsAreExactForEveryKindOfRange)
{
    // The widening grows with the grade: 0.2 × 0.7 = 0.14 and 0.5 × 1.3 = 0.65 at grade 6, 15 per
    // cent at grade 3. A lone minimum reaches up to 2.5 times itself at grade 6 and 1.7 times at
    // grade 2. Take 1.234567 at grade 2: 1.1111103 is rounded down to 1.11111, and 2.0987639 is
    // rounded up to 2.098764.
    const BoundsCase cases[] = {
        {"both limits at grade 1 are the limits", 1, "0,2", "0,5", "0.2", "0.5"},
        {"both limits at grade 6 widen by 30 per cent", 6, "0,2", "0,5", "0.14", "0.65"},
        {"nine tenths of nine tenths", 2, "0,9", "1,2", "0.81", "1.32"},
        {"grade 3 keeps three decimals", 3, "0,90", "1,20", "0.765", "1.38"},
        {"a minimum alone reaches 2.5 times itself", 6, "1,8", "", "1.26", "4.5"},
        {"a maximum alone goes down to nothing", 6, "", "0,3", "0", "0.39"},
        {"a maximum alone at grade 1 is halved below", 1, "", "0,035", "0.0175", "0.035"},
        {"seven significant digits, rounded outwards", 2, "1,234567", "", "1.11111", "2.098764"},
    };
    for (const BoundsCase& c : cases) {
        equivalents::ElementEntry element{QStringLiteral("C"), QString::fromUtf8(c.minimum),
                                          QString::fromUtf8(c.maximum)};
        // The bounds are optional, so a missing result stops the case before it is dereferenced.
        const auto bounds = equivalents::toleranceBounds(c.grade, element);
        ASSERT_TRUE(bounds) << c.name;
        EXPECT_EQ(bounds->lower.text(), QString::fromUtf8(c.lower)) << c.name;
        EXPECT_EQ(bounds->upper.text(), QString::fromUtf8(c.upper)) << c.name;
    }
}

TEST(ToleranceCondition, AValueExactlyOnABoundIsInside)
{
    equivalents::ElementEntry cr{QStringLiteral("Cr"), QStringLiteral("0,9"),
                                 QStringLiteral("1,2")};
    const auto grade2 = equivalents::toleranceBounds(2, cr);
    // The bounds are inclusive. 0.81 is exactly the lower bound of Cr 0,9 at grade 2, so it
    // passes, while 0.80 falls below it.
    EXPECT_TRUE(equivalents::meetsBounds(*grade2, 0.81, 1.32));
    EXPECT_FALSE(equivalents::meetsBounds(*grade2, 0.80, 1.32));
    equivalents::ElementEntry c{QStringLiteral("C"), QStringLiteral("0,1"), QString()};
    // 0.1 lowered by 10 per cent is 0.09 exactly, which a stored 0.09 meets.
    EXPECT_TRUE(equivalents::meetsBounds(*equivalents::toleranceBounds(2, c), 0.09, 0));
}

TEST(ToleranceCondition, ResidualLimitsClassAndDatabaseKind)
{
    const auto entry = entryOf(Ferrous, {{"C", "0,38", "0,45"}, {"Cr", "0,9", "1,2"}});
    // The 12 comes back as stupleg=12 at the end of the text, and true adds limits for elements
    // that were not entered, such as Mn up to 1.8 and Pb up to 0.55.
    const QString withResiduals = equivalents::BuildToleranceCondition(6, entry, Ferrous, 12, true);
    // A candidate stating only a minimum above the limit is refused.
    EXPECT_TRUE(withResiduals.contains(
        QStringLiteral("((Mn_max>0 AND Mn_max<=1.8) OR (Mn_max=0 AND Mn_min<=1.8))")));
    EXPECT_TRUE(withResiduals.contains(
        QStringLiteral("((Pb_max>0 AND Pb_max<=0.55) OR (Pb_max=0 AND Pb_min<=0.55))")));
    // Entered elements and those without a limit have no residual term.
    EXPECT_FALSE(withResiduals.contains(QStringLiteral("Cr_max>0")));
    EXPECT_FALSE(withResiduals.contains(QStringLiteral("P_max>0")));
    EXPECT_TRUE(withResiduals.endsWith(QStringLiteral(" AND stupleg=12")));

    const QString plain = equivalents::BuildToleranceCondition(6, entry, Ferrous, 0, false);
    EXPECT_FALSE(plain.contains(QStringLiteral("Mn_max")));
    EXPECT_FALSE(plain.contains(QStringLiteral("stupleg")));

    // The residual terms depend on the database kind: a non-ferrous entry gets no Mn term even
    // with the flag set.
    const auto nonFerrous = data::DatabaseKind::NonFerrous;
    const QString other = equivalents::BuildToleranceCondition(
        6, entryOf(nonFerrous, {{"Cu", "58", "62"}}), nonFerrous, 0, true);
    EXPECT_FALSE(other.contains(QStringLiteral("Mn_max")));
}

TEST(ToleranceCondition, AnEntryWithoutAnyLimitIsRefused)
{
    // Neither an entry with no limit nor one whose only text is a bare comma yields a condition;
    // both throw invalid_argument.
    EXPECT_THROW(equivalents::BuildToleranceCondition(6, entryOf(Ferrous, {}), Ferrous, 0, true),
                 std::invalid_argument);
    EXPECT_THROW(equivalents::BuildToleranceCondition(6, entryOf(Ferrous, {{"C", ",", ""}}),
                                                      Ferrous, 0, true),
                 std::invalid_argument);
}

TEST(SimilarityCondition, MatchesWholeCodesOnly)
{
    // Codes in the string are each ended by character 7, so "A1", 7, "5%_", 7 splits into two
    // codes.
    const QChar bel(7);
    const QString wer = QStringLiteral("A1") + bel + QStringLiteral("5%_") + bel;
    EXPECT_EQ(equivalents::similarityCodes(wer),
              (QStringList{QStringLiteral("A1"), QStringLiteral("5%_")}));
    const QString condition = equivalents::similarityCondition(wer);
    // Each code at the start or right after the end of the code before it, never as the
    // ending of a longer code; the user's wildcards are searched as characters.
    EXPECT_TRUE(
        condition.contains(QStringLiteral("vse.wer LIKE 'A1") + bel + QStringLiteral("%'")));
    EXPECT_TRUE(condition.contains(QStringLiteral("vse.wer LIKE '%") + bel + QStringLiteral("A1") +
                                   bel + QStringLiteral("%'")));
    EXPECT_TRUE(condition.contains(QStringLiteral("5\\%\\_")));
    EXPECT_FALSE(condition.contains(QStringLiteral("'%A1")));
    // With no codes the condition is empty.
    EXPECT_TRUE(equivalents::similarityCondition(QString()).isEmpty());
}

} // namespace
