/*
 * Tests reading a heat certificate into element values, the errors raised for bad entries, and the
 * checks of measured values against grade ranges. HeatAnalysis::parse turns "Element=value;..."
 * text into values kept in the element order of the database kind, and text() writes them back in
 * that order. checkElement compares one measured value with a minimum and maximum; checkElements
 * does this for each element, and fitOf folds those checks into counts and the smallest margin.
 * The broken-certificate and margin cases are parameter tables whose name field names each test.
 */
#include "analysis/HeatAnalysis.h"
#include "analysis/ElementCheck.h"

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using analysis::AnalysisError;
using analysis::AnalysisProblem;
using analysis::ElementRange;
using analysis::ElementState;
using analysis::HeatAnalysis;

namespace
{

constexpr auto Ferrous = data::DatabaseKind::Ferrous;

TEST(HeatAnalysisTest, ReadsACertificateWithEitherDecimalMarkInElementOrder)
{
    // Shows what parse accepts: spaces, lower-case names, empty entries, a comma or point as
    // decimal mark, ",25" without a leading digit, and "1." with a trailing mark.
    const HeatAnalysis heat =
        HeatAnalysis::parse(Ferrous, QStringLiteral(" mn = 0,75 ;C=0.42;;Si=,25;Mo=1."));
    // Output follows element order (C, Si, Mn, Mo), not input order, and drops trailing zeros, so
    // "1." becomes 1.
    EXPECT_EQ(heat.text(), QStringLiteral("C=0.42;Si=0.25;Mn=0.75;Mo=1"));
    // A caption in Czech or German writes the comma its readers write.
    EXPECT_EQ(heat.text(QLatin1Char(',')), QStringLiteral("C=0,42;Si=0,25;Mn=0,75;Mo=1"));
    // Lookup ignores case; an element not given yields an empty optional.
    EXPECT_DOUBLE_EQ(*heat.value(QStringLiteral("MN")), 0.75);
    EXPECT_FALSE(heat.value(QStringLiteral("Cr")));
    // Only separators and spaces give an empty analysis, not an error.
    EXPECT_TRUE(HeatAnalysis::parse(Ferrous, QStringLiteral(" ; ")).isEmpty());
}

struct BrokenCertificate {
    const char* name;
    const char* certificate;
    AnalysisProblem problem;
    const char* element; // named by the message
};

class BrokenCertificateTest : public ::testing::TestWithParam<BrokenCertificate>
{
};

TEST_P(BrokenCertificateTest, NamesTheElementAndTheProblem)
{
    const BrokenCertificate& c = GetParam();
    try {
        HeatAnalysis::parse(Ferrous, QString::fromUtf8(c.certificate));
        FAIL() << "no error for " << c.certificate;
    } catch (const AnalysisError& e) {
        EXPECT_EQ(e.problem(), c.problem);
        EXPECT_EQ(e.element(), QString::fromUtf8(c.element));
        // The NoEquals case names no element, so only a non-empty name is required in the message.
        if (*c.element) {
            EXPECT_TRUE(QString::fromStdString(e.what()).contains(QString::fromUtf8(c.element)))
                << e.what();
        }
    }
}

// Exponent notation is refused as not a number, just like letters or two decimal marks.
INSTANTIATE_TEST_SUITE_P(
    Certificates, BrokenCertificateTest,
    ::testing::Values(
        BrokenCertificate{"Letters", "C=0.42;Si=abc", AnalysisProblem::NotANumber, "Si"},
        BrokenCertificate{"TwoMarks", "Mn=0.7.5", AnalysisProblem::NotANumber, "Mn"},
        BrokenCertificate{"Exponent", "P=1e-3", AnalysisProblem::NotANumber, "P"},
        BrokenCertificate{"Empty", "S=", AnalysisProblem::NotANumber, "S"},
        BrokenCertificate{"Negative", "Cr=-0,5", AnalysisProblem::Negative, "Cr"},
        BrokenCertificate{"OverHundred", "Fe=100.01", AnalysisProblem::OverHundred, "Fe"},
        BrokenCertificate{"UnknownElement", "Mg=0.5", AnalysisProblem::UnknownElement, "Mg"},
        BrokenCertificate{"NoEquals", "C 0.42", AnalysisProblem::NotElementValue, ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct MarginCase {
    const char* name;
    ElementRange range;
    std::optional<double> measured;
    ElementState state;
    std::optional<double> margin;
};

class ElementCheckTest : public ::testing::TestWithParam<MarginCase>
{
};

TEST_P(ElementCheckTest, StateAndMarginInPerCentOfTheRange)
{
    const MarginCase& c = GetParam();
    const auto check = analysis::checkElement(QStringLiteral("C"), c.range, c.measured);
    EXPECT_EQ(check.state, c.state);
    ASSERT_EQ(check.margin.has_value(), c.margin.has_value());
    if (c.margin) {
        EXPECT_NEAR(*check.margin, *c.margin, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ranges, ElementCheckTest,
    ::testing::Values(
        MarginCase{"MiddleOfRange", {0.42, 0.50}, 0.46, ElementState::Inside, 50.0},
        MarginCase{"NearerTheMaximum", {0.38, 0.45}, 0.42, ElementState::Inside, 3.0 / 7 * 100},
        MarginCase{"OnTheMinimum", {0.42, 0.50}, 0.42, ElementState::Inside, 0.0},
        MarginCase{"OnTheMaximum", {0.42, 0.50}, 0.50, ElementState::Inside, 0.0},
        MarginCase{"AboveTheMaximum", {0.42, 0.50}, 0.52, ElementState::Outside, -25.0},
        MarginCase{"MaximumOnly", {0, 0.035}, 0.014, ElementState::Inside, 60.0},
        MarginCase{"MinimumOnly", {0.5, 0}, 0.75, ElementState::Inside, 50.0},
        MarginCase{"BelowMinimumOnly", {0.5, 0}, 0.25, ElementState::Outside, -50.0},
        MarginCase{"OneValueRange", {1.0, 1.0}, 1.0, ElementState::Inside, 0.0},
        MarginCase{
            "NotMeasured", {0.42, 0.50}, std::nullopt, ElementState::NotMeasured, std::nullopt},
        MarginCase{"NotStated", {0, 0}, 0.3, ElementState::NotStated, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradeFitTest, TheSmallestMarginAndTheFirstFailingElement)
{
    const HeatAnalysis heat =
        HeatAnalysis::parse(Ferrous, QStringLiteral("C=0.46;Si=0.5;Mn=1.0;Cr=2"));
    // Ranges are indexed by position in the element list: 0 C, 1 Si, 2 Mn, 4 S, 5 Cr. Entries left
    // default count as not stated.
    std::vector<ElementRange> ranges(data::elementList(Ferrous).size());
    ranges[0] = {0.42, 0.50}; // C: 50 %
    ranges[1] = {0, 0.40};    // Si: fails, -25 %
    ranges[2] = {0.5, 1.1};   // Mn: 16.7 %
    ranges[4] = {0, 0.035};   // S: stated, not measured
    // Cr is measured but not stated: no failure.
    const auto checks = analysis::checkElements(heat, ranges);
    EXPECT_EQ(checks[4].state, ElementState::NotMeasured);
    EXPECT_EQ(checks[5].state, ElementState::NotStated);
    // Only C, Si and Mn are both stated and measured. Mn at 1.0 lies 0.1 below 1.1 in a range 0.6
    // wide, giving 16.7, so Si's -25 is the smallest margin.
    const analysis::GradeFit fit = analysis::fitOf(checks);
    EXPECT_EQ(fit.checked, 3);
    EXPECT_EQ(fit.failures, 1);
    EXPECT_EQ(fit.failingElement, QStringLiteral("Si"));
    EXPECT_NEAR(*fit.smallestMargin, -25.0, 1e-9);
}

} // namespace
