/*
 * Runs the check and search commands of the command-line program against the demonstration server
 * of each backend and reads their output through CliRun. The check command must list the grades a
 * certificate analysis meets, with a margin, from the largest margin down. With --near it must
 * append near misses, each naming one element. Analyses it cannot check must fail with nothing on
 * standard output. Searches that find nothing must still exit with status 0 and offer the nearest
 * designations or standards on standard error.
 */
#include "CliTestSupport.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

using clitest::CliRun;

namespace
{

// One heat's analysis as element=value pairs split by semicolons; the 42CrMo4 margin below rests
// on its silicon of 0.25.
const QString Certificate =
    QStringLiteral("C=0.42;Si=0.25;Mn=0.75;P=0.012;S=0.020;Cr=1.05;Mo=0.22");

class AnalysisCheckCommandTest : public testsupport::BothBackends
{
protected:
    CliRun run(const QStringList& arguments)
    {
        // Every run goes to the demonstration server of the backend this instance was made for, so
        // each expectation must hold on both backends.
        return clitest::runCli(clitest::demoServer(GetParam()), arguments);
    }
};

TEST_P(AnalysisCheckCommandTest, GradesTheHeatMeetsByTheirSmallestMargin)
{
    const CliRun result = run({QStringLiteral("check"), Certificate, QStringLiteral("--countries"),
                               QStringLiteral("DEU")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    ASSERT_EQ(
        result.table().value(0),
        (QStringList{QStringLiteral("key_int"), QStringLiteral("zeme"), QStringLiteral("norma"),
                     QStringLiteral("znacka"), QStringLiteral("rezerva")}));
    const auto rows = result.records();
    bool found42CrMo4 = false;
    // Starts at 100, the largest possible margin, so the first row always passes the descending
    // check.
    double previous = 100;
    for (const auto& row : rows) {
        EXPECT_EQ(row.at(QStringLiteral("zeme")), QStringLiteral("DEU"));
        const double margin = row.at(QStringLiteral("rezerva")).toDouble();
        EXPECT_GE(margin, 0);
        // The margins may stay equal or fall but never rise, so the rows must come out sorted from
        // the largest margin to the smallest.
        EXPECT_LE(margin, previous);
        previous = margin;
        // DIN 17200 42CrMo4: silicon 0,25 in 0,15 - 0,40 is the nearest, 40 % of the range.
        if (row.at(QStringLiteral("znacka")) == QStringLiteral("42CrMo4")) {
            found42CrMo4 = true;
            // Traced: (0.25 − 0.15) / (0.40 − 0.15) = 0.10 / 0.25 = 0.4, reported as 40.0.
            EXPECT_DOUBLE_EQ(margin, 40.0);
        }
    }
    EXPECT_TRUE(found42CrMo4);

    // Near misses come after, each naming its one failing element.
    const CliRun near = run({QStringLiteral("check"), Certificate, QStringLiteral("--countries"),
                             QStringLiteral("DEU"), QStringLiteral("--near")});
    ASSERT_EQ(near.status, 0) << near.err.toStdString();
    const auto nearRows = near.records();
    // --near only adds rows, so the near list must be strictly longer than the list of fits.
    EXPECT_GT(nearRows.size(), rows.size());
    for (size_t i = 0; i < static_cast<size_t>(nearRows.size()); ++i) {
        const auto& row = nearRows[static_cast<qsizetype>(i)];
        // The first rows.size() entries are taken to be the same fitting grades. Each later one
        // must have a negative margin and a non-empty prvek column, which fitting rows leave
        // empty.
        const bool fits = i < static_cast<size_t>(rows.size());
        EXPECT_EQ(row.at(QStringLiteral("rezerva")).toDouble() >= 0, fits) << i;
        EXPECT_EQ(row.at(QStringLiteral("prvek")).isEmpty(), fits) << i;
    }
}

TEST_P(AnalysisCheckCommandTest, AValueThatCannotBeCheckedIsNamedWithItsElement)
{
    // Each broken analysis comes with the text fragments its error must contain. The empty
    // analysis checks the message for no input at all, and Mg=1 only needs the element named.
    const std::vector<std::pair<QString, QStringList>> broken = {
        {QStringLiteral("C=0.42;Si=abc"), {QStringLiteral("Si"), QStringLiteral("not a number")}},
        {QStringLiteral("Cr=-1"), {QStringLiteral("Cr"), QStringLiteral("negative")}},
        {QStringLiteral("Mn=120"), {QStringLiteral("Mn"), QStringLiteral("over 100")}},
        {QStringLiteral("Mg=1"), {QStringLiteral("Mg")}},
        {QString(), {QStringLiteral("needs an analysis")}},
    };
    for (const auto& [analysis, said] : broken) {
        const CliRun result = run({QStringLiteral("check"), analysis});
        EXPECT_NE(result.status, 0) << analysis.toStdString();
        // A refused analysis must not leave a partial table on standard output.
        EXPECT_TRUE(result.out.isEmpty()) << analysis.toStdString();
        for (const QString& part : said)
            EXPECT_TRUE(result.err.contains(part)) << result.err.toStdString();
    }
}

TEST_P(AnalysisCheckCommandTest, ADesignationNotFoundSuggestsTheNearestOnStandardError)
{
    const CliRun result =
        run({QStringLiteral("search"), QStringLiteral("designation"), QStringLiteral("42CrMo5"),
             QStringLiteral("--countries"), QStringLiteral("DEU,ITA")});
    // Finding nothing is not a failure: the status stays 0 and the output holds no records.
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.records().size(), 0);
    // The suggestion carries, in parentheses, the countries of the nearest designation.
    EXPECT_TRUE(result.err.contains(QStringLiteral("42CrMo4 (DEU, ITA)")))
        << result.err.toStdString();
    // A standard whose number was mistyped: the standards of the nearest numbers.
    const CliRun standard =
        run({QStringLiteral("search"), QStringLiteral("standard"), QStringLiteral("--kind"),
             QStringLiteral("ČSN"), QStringLiteral("--number"), QStringLiteral("41 1374")});
    EXPECT_EQ(standard.status, 0);
    EXPECT_EQ(standard.records().size(), 0);
    // The number was typed as 41 1374, with a blank; the suggestion gives the neighbouring
    // standard as ČSN 411373, without one.
    EXPECT_TRUE(standard.err.contains(QStringLiteral("ČSN 411373 (CZE)")))
        << standard.err.toStdString();
    // A search that finds grades suggests nothing.
    const CliRun found =
        run({QStringLiteral("search"), QStringLiteral("designation"), QStringLiteral("42CrMo4"),
             QStringLiteral("--countries"), QStringLiteral("DEU")});
    EXPECT_GT(found.records().size(), 0);
    // Suggestions appear only when nothing is found, so a search with results must leave standard
    // error empty.
    EXPECT_TRUE(found.err.isEmpty()) << found.err.toStdString();
}

// Makes one instance of every test above for each backend.
BREX_INSTANTIATE_BOTH_BACKENDS(AnalysisCheckCommandTest);

} // namespace
