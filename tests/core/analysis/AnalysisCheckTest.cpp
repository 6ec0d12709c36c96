#include "core/equivalents/GradeDatabaseFixture.h"

#include "analysis/AnalysisCheck.h"
#include "analysis/AnalysisCheckWindow.h"
#include "analysis/HeatAnalysis.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"
#include "support/WindowChecks.h"

#include <QTemporaryDir>

using analysis::HeatAnalysis;
using analysis::NearMisses;
using gradefixture::grade;

namespace
{

constexpr auto Ferrous = data::DatabaseKind::Ferrous;

// A grade as the check lists it: key, smallest margin (one decimal), failing element.
struct Listed {
    int key;
    double margin;
    QString failing;
    bool operator==(const Listed&) const = default;
};

void PrintTo(const Listed& l, std::ostream* os)
{
    *os << l.key << " " << l.margin << " " << l.failing.toStdString();
}

// Five grades of four compositions: a plain carbon steel, a manganese steel, 42CrMo4 and a
// structural steel with maxima only; key 6 has no composition record.
class AnalysisCheckTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        gradefixture::createGradeDatabase(*connection, Ferrous);
        gradefixture::addGrades(*connection, Ferrous,
                                {
                                    grade(1, "CZE", "ČSN", "41 2050", "12 050", 1),
                                    grade(2, "DEU", "DIN", "17200", "28Mn6", 2),
                                    grade(3, "DEU", "DIN", "17200", "42CrMo4", 3),
                                    grade(4, "CZE", "ČSN", "41 1373", "11 373", 4),
                                    grade(5, "ITA", "UNI", "7845", "42CrMo4", 3),
                                    grade(6, "CZE", "ČSN", "41 1375", "11 375", 9),
                                });
        gradefixture::addCompositions(
            *connection, Ferrous,
            {
                {1, {{"C", 0.42, 0.50}, {"Mn", 0.50, 0.80}, {"Cr", 0, 0.25}}},
                {2, {{"C", 0.25, 0.30}, {"Mn", 1.30, 1.65}}},
                {3,
                 {{"C", 0.38, 0.45}, {"Mn", 0.60, 0.90}, {"Cr", 0.90, 1.20}, {"Mo", 0.15, 0.30}}},
                {4, {{"C", 0, 0.17}, {"P", 0, 0.045}, {"S", 0, 0.045}}},
            });
    }

    std::vector<Listed> listed(const char* certificate, NearMisses near = NearMisses::Left,
                               const QStringList& countries = {})
    {
        std::vector<Listed> out;
        for (const auto& g : analysis::checkGrades(
                 *connection, HeatAnalysis::parse(Ferrous, QString::fromUtf8(certificate)),
                 countries, near))
            out.push_back({static_cast<int>(g.key()),
                           analysis::shownMargin(g.fit.smallestMargin.value_or(-999)),
                           g.fit.failingElement});
        return out;
    }
};

struct Certificate {
    const char* name;
    const char* analysis;
    std::vector<Listed> met;
};

TEST_P(AnalysisCheckTest, CertificatesAgainstTheGrades)
{
    const std::vector<Certificate> certificates = {
        // C 3/7 of 0.07 from the maximum, Mn, Cr, Mo further: 42CrMo4 in both countries.
        {"FitsOneGrade", "C=0.42;Mn=0.75;Cr=1.05;Mo=0.22", {{3, 42.9, {}}, {5, 42.9, {}}}},
        {"OnALimit", "C=0,50;Mn=0,80", {{1, 0.0, {}}}},
        {"FitsNone", "C=0.90;Mn=5", {}},
        // Tungsten is stated by none of the grades: it fails none of them.
        {"ElementNoGradeStates",
         "C=0.42;Mn=0.75;Cr=1.05;Mo=0.22;W=3.0",
         {{3, 42.9, {}}, {5, 42.9, {}}}},
        // Only carbon measured: the other elements of a grade are not measured, not failed;
        // the best fit comes first.
        {"OrderedByMargin", "C=0.44", {{1, 25.0, {}}, {3, 14.3, {}}, {5, 14.3, {}}}},
    };
    for (const Certificate& c : certificates)
        EXPECT_EQ(listed(c.analysis), c.met) << c.name;
}

TEST_P(AnalysisCheckTest, NearMissesNameTheOneFailingElementAndComeLast)
{
    EXPECT_EQ(listed("C=0.42;Mn=0.75;Cr=1.05;Mo=0.22", NearMisses::Listed),
              (std::vector<Listed>{{3, 42.9, {}},
                                   {5, 42.9, {}},
                                   {4, -147.1, QStringLiteral("C")},
                                   {1, -320.0, QStringLiteral("Cr")}}));
    // Failing two elements is not near.
    EXPECT_EQ(listed("C=0.9;Mn=0.75;Cr=1.05", NearMisses::Listed),
              (std::vector<Listed>{{4, -429.4, QStringLiteral("C")},
                                   {3, -642.9, QStringLiteral("C")},
                                   {5, -642.9, QStringLiteral("C")}}));
}

TEST_P(AnalysisCheckTest, OnlyTheChosenCountries)
{
    EXPECT_EQ(listed("C=0.42;Mn=0.75;Cr=1.05;Mo=0.22", NearMisses::Left, {QStringLiteral("ITA")}),
              (std::vector<Listed>{{5, 42.9, {}}}));
}

TEST_P(AnalysisCheckTest, TheWindowShowsTheGradesAndTheChecksOfTheCurrentOne)
{
    QTemporaryDir temp;
    analysis::AnalysisCheckWindow window(
        results::WindowContext{connection.get(), QStringLiteral("3"), QString(), temp.path(), 10,
                               app::WindowKind::GradeTable},
        *results::GradeTableCountries::fromChoice(Ferrous, QStringLiteral("*")));
    EXPECT_EQ(window.kind(), app::WindowKind::AnalysisCheck);
    EXPECT_EQ(window.check(HeatAnalysis::parse(Ferrous, QStringLiteral("C=0.44;Si=0.3")),
                           NearMisses::Left),
              3);
    // By country, then by margin from the largest down.
    EXPECT_EQ(testsupport::shownKeys(window), (QList<int>{1, 3, 5}));
    window.setCurrentRow(1);
    const auto& checks = window.currentChecks();
    ASSERT_EQ(checks.size(), static_cast<size_t>(data::elementList(Ferrous).size()));
    EXPECT_EQ(checks[0].state, analysis::ElementState::Inside); // C
    EXPECT_NEAR(*checks[0].margin, 1.0 / 7 * 100, 1e-9);
    EXPECT_EQ(checks[1].state, analysis::ElementState::NotStated);   // Si: measured only
    EXPECT_EQ(checks[2].state, analysis::ElementState::NotMeasured); // Mn
    EXPECT_DOUBLE_EQ(window.currentValue(QStringLiteral("rezerva")).toDouble(), 14.3);

    // A second check replaces the table; one that meets nothing leaves it empty.
    EXPECT_EQ(window.check(HeatAnalysis::parse(Ferrous, QStringLiteral("C=0.9")), NearMisses::Left),
              0);
}

BREX_INSTANTIATE_BOTH_BACKENDS(AnalysisCheckTest);

} // namespace
