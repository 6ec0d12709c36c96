/*
 * Checks the column plans that gridLayout gives each result grid: which fields each grid shows, in
 * what order, under which caption number, and which of them merge. It also checks that no shown
 * field is listed as hidden. Further tests pin the search grid's widths, which follow the grid's
 * own width, the fixed widths of the found standards, and how the composition panes fit and align
 * their element and value columns.
 */
#include "results/ResultGridLayout.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

namespace
{

using results::ColumnFit;
using results::GridColumn;
using results::ResultGrid;

// A field the grid is to show, with the number of its caption text.
struct Caption {
    const char* field;
    int text;
};

struct GridCase {
    const char* name;
    ResultGrid grid;
    QList<Caption> captions; // in the order the grid shows them
    // The fields whose columns have merge set, in grid order.
    QStringList merged;
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const GridCase& c, std::ostream* out)
{
    *out << c.name;
}

class GridCaptions : public ::testing::TestWithParam<GridCase>
{
};

TEST_P(GridCaptions, EveryGridCaptionsItsColumnsAndHidesNoneOfThem)
{
    const GridCase& c = GetParam();
    // The "aj_" prefix lands on the material field of the search grid, which therefore shows as
    // aj_vyznam.
    const results::GridLayout layout = results::gridLayout(c.grid, QStringLiteral("aj_"), 6650);
    // This is asserted first so that the loop's at(i) on the expected captions stays in range.
    ASSERT_EQ(layout.columns.size(), c.captions.size());
    QStringList merged;
    for (int i = 0; i < layout.columns.size(); ++i) {
        const GridColumn& column = layout.columns.at(i);
        EXPECT_EQ(column.field, QLatin1String(c.captions.at(i).field)) << i;
        EXPECT_EQ(column.caption.number, c.captions.at(i).text) << i;
        EXPECT_FALSE(layout.hiddenFields.contains(column.field)) << column.field.toStdString();
        if (column.merge)
            merged << column.field;
    }
    EXPECT_EQ(merged, c.merged);
}

// Element and value of the left half, then of the right.
const QList<Caption> CompositionCaptions = {
    {"element", 521}, {"value", 296}, {"element", 521}, {"value", 296}};

// The name generator makes each case's name the suffix of its test.
INSTANTIATE_TEST_SUITE_P(
    ResultGridLayout, GridCaptions,
    ::testing::Values(
        GridCase{"SearchGrades",
                 ResultGrid::SearchGrades,
                 {{"zeme", 232}, {"norma", 293}, {"aj_vyznam", 416}, {"znacka", 235}},
                 {QStringLiteral("zeme"), QStringLiteral("znacka")}},
        GridCase{"FoundStandards",
                 ResultGrid::FoundStandards,
                 {{"zeme", 232}, {"norma", 293}, {"znacka", 235}},
                 {QStringLiteral("zeme"), QStringLiteral("znacka")}},
        GridCase{"SearchComposition", ResultGrid::SearchComposition, CompositionCaptions, {}},
        GridCase{"FoundStandardsComposition",
                 ResultGrid::FoundStandardsComposition,
                 CompositionCaptions,
                 {}}),
    [](const ::testing::TestParamInfo<GridCase>& info) { return std::string(info.param.name); });

// When the field is missing, this records a failure and returns a static empty column, so the
// caller's checks still get a valid reference.
const GridColumn& columnOf(const results::GridLayout& layout, const QString& field)
{
    for (const GridColumn& column : layout.columns)
        if (column.field == field)
            return column;
    static const GridColumn none{};
    ADD_FAILURE() << "no column " << field.toStdString();
    return none;
}

// The standard column takes half as much again as a quarter of the grid less 150 twips, never
// less than 1200; the material a fifth of it. The other widths stay.
TEST(ResultGridLayout, TheSearchGridSharesItsWidthBetweenStandardAndMaterial)
{
    // A grid of 6630 gives 2260: a quarter is 1657 in whole twips, 1507 after taking off 150, and
    // half as much again is 2260 with the fraction dropped. A grid of 3000 gives only 900, so the
    // floor of 1200 holds, and the material gets 240.
    const struct {
        int grid;
        int standard;
        int material;
    } cases[] = {{8000, 2775, 555}, {6630, 2260, 452}, {3000, 1200, 240}, {0, 1200, 240}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.grid);
        const results::GridLayout layout =
            results::gridLayout(ResultGrid::SearchGrades, QString(), c.grid);
        EXPECT_EQ(columnOf(layout, QStringLiteral("norma")).widthTwips, c.standard);
        EXPECT_EQ(columnOf(layout, QStringLiteral("vyznam")).widthTwips, c.material);
        EXPECT_EQ(columnOf(layout, QStringLiteral("norma")).fit, ColumnFit::Fixed);
        EXPECT_EQ(columnOf(layout, QStringLiteral("zeme")).widthTwips, 600);
        EXPECT_EQ(columnOf(layout, QStringLiteral("zeme")).fit, ColumnFit::AtLeastCaption);
        EXPECT_EQ(columnOf(layout, QStringLiteral("znacka")).widthTwips, 1835);
    }
}

// The found standards keep their designed widths, widened where a caption needs more.
TEST(ResultGridLayout, TheFoundStandardsGridKeepsItsWidthsWhateverTheGrid)
{
    // Grid widths of 0, 6250 and 20000 all give the same three widths.
    for (const int grid : {0, 6250, 20000}) {
        const results::GridLayout layout =
            results::gridLayout(ResultGrid::FoundStandards, QString(), grid);
        QList<int> widths;
        for (const GridColumn& column : layout.columns) {
            widths << column.widthTwips;
            EXPECT_EQ(column.fit, ColumnFit::AtLeastCaption);
        }
        EXPECT_EQ(widths, (QList<int>{600, 2295, 2400}));
    }
}

// Element symbols take what they need and are centred; the values share the rest, right-aligned
// beside the search grid and left-aligned under the found standards.
TEST(ResultGridLayout, CompositionPanesAlignTheirValuesAsTheirWindow)
{
    const struct {
        ResultGrid grid;
        Qt::Alignment values;
    } cases[] = {{ResultGrid::SearchComposition, Qt::AlignRight},
                 {ResultGrid::FoundStandardsComposition, Qt::AlignLeft}};
    for (const auto& c : cases) {
        // This is called without a width; the checks below look only at fit and alignment.
        const results::GridLayout layout = results::gridLayout(c.grid, QString());
        ASSERT_EQ(layout.columns.size(), 4);
        for (int i = 0; i < 4; ++i) {
            const GridColumn& column = layout.columns.at(i);
            // The columns alternate element, value, so the odd indexes are the values.
            const bool value = i % 2 == 1;
            EXPECT_EQ(column.fit, value ? ColumnFit::Rest : ColumnFit::Contents) << i;
            // Wrapping AlignCenter in Qt::Alignment gives both branches of the conditional one
            // type.
            EXPECT_EQ(column.alignment, value ? c.values : Qt::Alignment(Qt::AlignCenter)) << i;
        }
    }
}

} // namespace
