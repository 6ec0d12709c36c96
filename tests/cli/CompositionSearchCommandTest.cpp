/*
 * Checks the search composition command against the demo server on both backends in three ways.
 * The first compares its rows with grades chosen here independently through meets from the limit
 * columns of vsewithchs. The second compares its TSV output byte for byte with the grid of a
 * FoundStandards search built from the same limits. The third checks that limit strings it cannot
 * use are refused with status 2. Every run shares the demo server made once per backend by
 * demoServer.
 */
#include "CliTestSupport.h"
#include "TablePrinter.h"
#include "db/ResultSet.h"

#include "data/ElementLists.h"
#include "data/SystemSchema.h"
#include "db/Connection.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/FoundStandards.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <optional>
#include <set>

using clitest::CliRun;

namespace
{

using Keys = std::set<int>;

// An absent optional means that end of the range was left open.
struct Range {
    QString element;
    std::optional<double> minimum;
    std::optional<double> maximum;
};

// Whether a grade's limits (0 = not given) meet a range as the search understands it: with both
// limits its own range must lie inside; a minimum alone is reached by the grade's minimum, or
// by its maximum when it gives no minimum; a maximum alone likewise from below.
bool meets(double gradeMin, double gradeMax, const Range& r)
{
    // With both ends given, the grade needs both limits set: the range 0.1-0.5 accepts a grade
    // with 0.12-0.18 but not one with 0-0.18.
    if (r.minimum && r.maximum)
        return gradeMin >= *r.minimum && gradeMin != 0 && gradeMax <= *r.maximum && gradeMax != 0;
    // For a minimum of 0.9, a grade with 0.8-1.1 fails because its own minimum is given and too
    // low, while one with 0-1.2 passes on its maximum.
    if (r.minimum)
        return (gradeMin >= *r.minimum && gradeMin > 0) ||
               (gradeMax >= *r.minimum && gradeMin == 0 && gradeMax != 0);
    // For a maximum of 1.8, a grade with 0.5-0.8 passes, and one with 0.3-0 passes on its minimum
    // because it gives no maximum.
    return (gradeMax <= *r.maximum && gradeMax > 0) ||
           (gradeMin <= *r.maximum && gradeMax == 0 && gradeMin != 0);
}

class CompositionSearchCommandTest : public testsupport::BothBackends
{
protected:
    CliRun run(const QStringList& arguments)
    {
        return clitest::runCli(clitest::demoServer(GetParam()), arguments);
    }
    // The demo database as the program sees it after a login.
    std::unique_ptr<db::Connection> demo()
    {
        // Opened fresh for each call, so the caller owns the returned connection.
        auto c = db::Connection::open(
            clitest::demoServer(GetParam()).withDatabase(QStringLiteral("BREX32_Z")));
        // expected() queries vsewithchs on this connection, so this step has to run before it.
        data::schema::ensureGradesWithComposition(*c, data::DatabaseKind::Ferrous);
        return c;
    }

    static Keys keysOf(const CliRun& result)
    {
        Keys keys;
        const QList<QStringList> rows = result.table();
        // Empty output has no header, so there are no keys.
        if (rows.isEmpty())
            return keys;
        // If the output has no key_int column, at is -1 and every row contributes key 0.
        const qsizetype at = rows.front().indexOf(QStringLiteral("key_int"));
        for (qsizetype i = 1; i < rows.size(); ++i)
            keys.insert(rows[i].value(at).toInt());
        return keys;
    }

    // Every grade of the demo data that meets all ranges, decided here from its limits.
    Keys expected(db::Connection& c, const std::vector<Range>& ranges, const QString& country = {})
    {
        Keys keys;
        const auto all = c.openResult(QStringLiteral("SELECT * FROM vsewithchs"));
        for (int r = 0; r < all->rowCount(); ++r) {
            if (!country.isEmpty() && all->value(r, QStringLiteral("zeme")).toString() != country)
                continue;
            bool ok = true;
            for (const Range& range : ranges) {
                const QVariant min = all->value(r, range.element + QStringLiteral("_min"));
                const QVariant max = all->value(r, range.element + QStringLiteral("_max"));
                // A grade whose min or max column is null for any ranged element is left out
                // entirely.
                ok = ok && !min.isNull() && !max.isNull() &&
                     meets(min.toDouble(), max.toDouble(), range);
            }
            if (ok)
                keys.insert(all->value(r, QStringLiteral("key_int")).toInt());
        }
        return keys;
    }
};

TEST_P(CompositionSearchCommandTest, FindsExactlyTheGradesThatMeetEveryRange)
{
    // Mn has only a maximum and Cr only a minimum written with a decimal comma, which the expected
    // ranges below spell as 0.9.
    const CliRun result = run({QStringLiteral("search"), QStringLiteral("composition"),
                               QStringLiteral("C=0.1-0.5;Mn=-1.8;Cr=0,9-")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    auto c = demo();
    const Keys wanted = expected(*c, {{QStringLiteral("C"), 0.1, 0.5},
                                      {QStringLiteral("Mn"), std::nullopt, 1.8},
                                      {QStringLiteral("Cr"), 0.9, std::nullopt}});
    // This guard keeps the equality check from passing trivially on two empty sets.
    ASSERT_GE(wanted.size(), 3u) << "the demo data should hold low-alloy chromium steels";
    EXPECT_EQ(keysOf(result), wanted);
    // The header must list exactly these columns in this order.
    EXPECT_EQ(result.table().front(),
              (QStringList{QStringLiteral("zeme"), QStringLiteral("norma"),
                           QStringLiteral("norma_hl"), QStringLiteral("znacka"),
                           QStringLiteral("znac"), QStringLiteral("wer"), QStringLiteral("mat"),
                           QStringLiteral("cislo_int"), QStringLiteral("key_int")}));
}

TEST_P(CompositionSearchCommandTest, GivesWhatTheFoundStandardsWindowHolds)
{
    auto c = demo();
    // The same limits as the command line below, entered through the entry model the window
    // searches with.
    equivalents::CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    entry.setLimit(entry.rowOf(QStringLiteral("Ni")), equivalents::LimitColumn::Minimum,
                   QStringLiteral("8"));
    entry.setLimit(entry.rowOf(QStringLiteral("Cr")), equivalents::LimitColumn::Minimum,
                   QStringLiteral("16"));
    entry.setLimit(entry.rowOf(QStringLiteral("Cr")), equivalents::LimitColumn::Maximum,
                   QStringLiteral("20"));
    QTemporaryDir temp;
    equivalents::FoundStandards window(*c, QStringLiteral("9"), 1, temp.path());
    // A positive count guarantees the comparison below is made on real rows.
    const int found = window.search(entry, {QStringLiteral("CZE"), QStringLiteral("DEU")});
    ASSERT_GT(found, 0);
    // The window's grid, written as the command writes its rows.
    QString windowRows;
    {
        QTextStream out(&windowRows);
        auto shown = c->openResult(window.baseStatement());
        cli::TablePrinter printer(out, cli::OutputFormat::Tsv, shown->columnNames());
        // The rows are written through the same TablePrinter in TSV mode, so any difference in
        // formatting or row order between the two paths shows up in the comparison.
        for (int row = 0; shown->hasRow(row); ++row) {
            std::vector<QVariant> values;
            for (int column = 0; column < shown->columnCount(); ++column)
                values.push_back(shown->value(row, column));
            printer.row(values);
        }
        printer.finish();
    }
    // The window's rows are captured before its working objects are removed, and only then does
    // the command run.
    window.removeWorkingObjects();

    // Countries are given in the reverse order and the limits with a space after ";", so the match
    // also requires the command to ignore both.
    const CliRun result = run({QStringLiteral("search"), QStringLiteral("composition"),
                               QStringLiteral("Ni=8-; Cr=16-20"), QStringLiteral("--countries"),
                               QStringLiteral("DEU,CZE")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, windowRows);
}

TEST_P(CompositionSearchCommandTest, RefusesLimitsItCannotSearch)
{
    // The refusals cover empty limits, an element without a range or with open ends on both sides,
    // a lone value without a dash, an unknown element, a reversed range, exponent notation, a
    // stray quote, and a bad number in a later entry.
    for (const char* limits : {"", "C", "C=", "C=-", "C=0.2", "Xy=1-2", "C=0.5-0.2", "C=1e2-",
                               "C=0.2'-0.3", "C=0,2-0,3;Mn=abc-"}) {
        const CliRun result = run(
            {QStringLiteral("search"), QStringLiteral("composition"), QString::fromUtf8(limits)});
        EXPECT_EQ(result.status, 2) << limits;
        EXPECT_TRUE(result.out.isEmpty()) << limits;
        EXPECT_FALSE(result.err.isEmpty()) << limits;
    }
    // The non-ferrous database has its own elements.
    const CliRun nonFerrous =
        run({QStringLiteral("--db"), QStringLiteral("NZ"), QStringLiteral("search"),
             QStringLiteral("composition"), QStringLiteral("Zn=5-6;Pt=-1")});
    EXPECT_EQ(nonFerrous.status, 0) << nonFerrous.err.toStdString();
}

BREX_INSTANTIATE_BOTH_BACKENDS(CompositionSearchCommandTest);

} // namespace
