/*
 * Checks how a CompositionEntry of ferrous element limits becomes an SQL condition, how it reports
 * a minimum above a maximum, how leadingNumber cleans a typed value, and how checkEntry decides
 * whether an entry may be searched. enter finds an element's row and sets both limit cells as
 * typed, with decimal commas; an empty string leaves that limit out. Each test starts from a fresh
 * entry on the ferrous element list.
 */
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionConfirmation.h"
#include "equivalents/CompositionEntry.h"

#include "data/ElementLists.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using equivalents::CompositionEntry;
using equivalents::LimitColumn;

namespace
{

CompositionEntry ferrousEntry()
{
    return CompositionEntry(data::elementList(data::DatabaseKind::Ferrous));
}

void enter(CompositionEntry& entry, const char* element, const char* minimum, const char* maximum)
{
    const int row = entry.rowOf(QString::fromUtf8(element));
    // ASSERT inside a void helper returns only from the helper, and the calling test goes on.
    ASSERT_GE(row, 0) << element;
    entry.setLimit(row, LimitColumn::Minimum, QString::fromUtf8(minimum));
    entry.setLimit(row, LimitColumn::Maximum, QString::fromUtf8(maximum));
}

TEST(CompositionCondition, RangeOfOneElement)
{
    CompositionEntry entry = ferrousEntry();
    enter(entry, "C", "0,2", "0,5");
    // Both limits give one group: the grade's minimum at or above 0.2 and its maximum at or below
    // 0.5. Zero is excluded on each side, as it marks a missing limit.
    EXPECT_EQ(equivalents::compositionCondition(entry),
              QStringLiteral("(C_min>=0.2 AND C_min<>0 AND C_max<=0.5 AND C_max<>0)"));
}

TEST(CompositionCondition, MinimumAlone)
{
    CompositionEntry entry = ferrousEntry();
    enter(entry, "Mn", "1,8", "");
    // A minimum alone is met by the grade's own minimum, or, when that minimum is 0, by its
    // maximum reaching the value. Decimal commas become points.
    EXPECT_EQ(equivalents::compositionCondition(entry),
              QStringLiteral("(((Mn_min>=1.8 AND Mn_min>0) OR (Mn_max>=1.8 AND Mn_min=0 AND "
                             "Mn_max<>0)))"));
}

TEST(CompositionCondition, MaximumAloneAndSeveralElementsInListOrder)
{
    CompositionEntry entry = ferrousEntry();
    // Entered out of order; the condition follows the element list (C before Cr).
    enter(entry, "Cr", "", "0,9");
    // "12," is read as 12.
    enter(entry, "C", "12,", "");
    // Elements are joined by AND inside one outer pair of parentheses. A maximum alone mirrors the
    // minimum case and falls back to the grade's minimum when the grade's maximum is 0.
    EXPECT_EQ(equivalents::compositionCondition(entry),
              QStringLiteral("(((C_min>=12 AND C_min>0) OR (C_max>=12 AND C_min=0 AND "
                             "C_max<>0)) AND ((Cr_max<=0.9 AND Cr_max>0) OR (Cr_min<=0.9 AND "
                             "Cr_max=0 AND Cr_min<>0)))"));
}

TEST(CompositionCondition, NothingEnteredGivesNoCondition)
{
    CompositionEntry entry = ferrousEntry();
    EXPECT_TRUE(entry.isEmpty());
    EXPECT_TRUE(equivalents::compositionCondition(entry).isEmpty());
    // A lone comma is no value.
    enter(entry, "Ni", ",", ",");
    EXPECT_TRUE(entry.isEmpty());
    EXPECT_TRUE(equivalents::compositionCondition(entry).isEmpty());
    entry.dropLoneCommas();
    EXPECT_EQ(entry.row(entry.rowOf(QStringLiteral("Ni"))).minimum, QString());
}

TEST(CompositionCondition, ValuesNeverCarryTypedText)
{
    // Whatever reaches a cell (a file edited by hand, a command line), only its leading number
    // reaches the statement.
    CompositionEntry entry = ferrousEntry();
    // Only 0,2 survives from the minimum, and the maximum "x" yields nothing, so the minimum-alone
    // form results.
    enter(entry, "C", "0,2'; DROP TABLE vse; --", "x");
    EXPECT_EQ(equivalents::compositionCondition(entry),
              QStringLiteral("(((C_min>=0.2 AND C_min>0) OR (C_max>=0.2 AND C_min=0 AND "
                             "C_max<>0)))"));
}

TEST(CompositionEntry, MinimumAboveMaximumIsFoundEqualIsAccepted)
{
    CompositionEntry entry = ferrousEntry();
    enter(entry, "C", "0,5", "0,2");
    enter(entry, "Mn", "1,5", "1,5");
    // "12," against 3 is compared as numbers, not as text. P has no maximum, so nothing is
    // compared for it.
    enter(entry, "Si", "12,", "3");
    enter(entry, "P", "5", "");
    EXPECT_TRUE(entry.minimumExceedsMaximum(entry.rowOf(QStringLiteral("C"))));
    EXPECT_FALSE(entry.minimumExceedsMaximum(entry.rowOf(QStringLiteral("Mn"))));
    EXPECT_TRUE(entry.minimumExceedsMaximum(entry.rowOf(QStringLiteral("Si"))));
    EXPECT_FALSE(entry.minimumExceedsMaximum(entry.rowOf(QStringLiteral("P"))));
    // The first offending row in list order is reported. After reset clears every cell, -1 means
    // there is none.
    EXPECT_EQ(entry.firstRowWithMinimumAboveMaximum(), entry.rowOf(QStringLiteral("C")));
    entry.reset();
    EXPECT_TRUE(entry.isEmpty());
    EXPECT_EQ(entry.firstRowWithMinimumAboveMaximum(), -1);
}

TEST(CompositionEntry, LeadingNumber)
{
    // leadingNumber keeps digits and one separator, written as a comma. It puts 0 before a leading
    // comma and drops a trailing one. A lone comma, or text starting with a minus sign, gives
    // empty text.
    EXPECT_EQ(equivalents::leadingNumber(QStringLiteral("12,5")), QStringLiteral("12,5"));
    EXPECT_EQ(equivalents::leadingNumber(QStringLiteral("12,")), QStringLiteral("12"));
    EXPECT_EQ(equivalents::leadingNumber(QStringLiteral(",5")), QStringLiteral("0,5"));
    EXPECT_EQ(equivalents::leadingNumber(QStringLiteral("0.3x")), QStringLiteral("0,3"));
    EXPECT_EQ(equivalents::leadingNumber(QStringLiteral(",")), QString());
    EXPECT_EQ(equivalents::leadingNumber(QStringLiteral("-1")), QString());
    // limitValue turns the comma form into a double and gives no value for empty text.
    EXPECT_EQ(equivalents::limitValue(QStringLiteral("12,5")), 12.5);
    EXPECT_FALSE(equivalents::limitValue(QStringLiteral("")).has_value());
}

} // namespace

namespace
{

TEST(CompositionConfirmation, RefusesAnEmptyEntryAndAMinimumAboveItsMaximum)
{
    using Outcome = equivalents::Confirmation::Outcome;
    CompositionEntry entry = ferrousEntry();
    // A lone comma counts as nothing entered, and checkEntry clears it from the cell.
    enter(entry, "Si", ",", "");
    EXPECT_EQ(equivalents::checkEntry(entry).outcome, Outcome::NothingEntered);
    EXPECT_EQ(entry.row(entry.rowOf(QStringLiteral("Si"))).minimum, QString());
    enter(entry, "Cr", "18", "17,5");
    enter(entry, "Ni", "9", "8");
    // Both Cr and Ni have a minimum above the maximum. Cr comes first in list order and is the row
    // reported, with text number 422.
    const equivalents::Confirmation refused = equivalents::checkEntry(entry);
    EXPECT_EQ(refused.outcome, Outcome::MinimumAboveMaximum);
    EXPECT_EQ(refused.row, entry.rowOf(QStringLiteral("Cr")));
    EXPECT_EQ(refused.textNumber, 422);
    // Equal limits and a minimum alone are accepted.
    enter(entry, "Cr", "17,5", "17,5");
    enter(entry, "Ni", "8", "");
    EXPECT_EQ(equivalents::checkEntry(entry).outcome, Outcome::Accepted);
}

} // namespace
