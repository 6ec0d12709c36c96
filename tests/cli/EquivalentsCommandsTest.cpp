/*
 * Runs the `equivalents` subcommand of brex-cli against the demo database of each backend and
 * checks the records it prints. The fixture's run() puts the subcommand in front and forces
 * English, so designations, markers and explanations compare as literal text. The tests cover the
 * similarity search: grouping by source, the not-found row, and no matches on codes that only end
 * the same way. They also cover the composition search, with and without an entered composition,
 * and how the exit status tells nothing found from unknown input and bad input. One test opens the
 * demo database directly to work out the expected number of rows.
 */
#include "CliTestSupport.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <map>

using clitest::CliRun;

namespace
{

class EquivalentsCommandsTest : public testsupport::BothBackends
{
protected:
    // Callers pass only what follows the subcommand; "--lang en" goes last, after any options the
    // caller gave.
    CliRun run(QStringList arguments)
    {
        arguments.prepend(QStringLiteral("equivalents"));
        arguments << QStringLiteral("--lang") << QStringLiteral("en");
        // GetParam() is the backend this instance of the parameterized test runs on, and
        // demoServer gives its demonstration database.
        return clitest::runCli(clitest::demoServer(GetParam()), arguments);
    }
};

TEST_P(EquivalentsCommandsTest, SimilarityGroupsTheGradesBySourceAndPrintsTheNotFoundRow)
{
    const CliRun result =
        run({QStringLiteral("similarity"), QStringLiteral("CZE:12 050"),
             QStringLiteral("CZE:15 142"), QStringLiteral("--countries"), QStringLiteral("DEU")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    // Keyed by designation; if two records share a designation, the later record's klic wins.
    std::map<QString, QString> groupOf; // designation -> klic
    for (const auto& r : result.records()) {
        // --countries DEU must limit every row to Germany, so a not-found row (country "---") here
        // would fail the test.
        EXPECT_EQ(r.at(QStringLiteral("zeme")), QStringLiteral("DEU"));
        groupOf[r.at(QStringLiteral("znacka"))] = r.at(QStringLiteral("klic"));
    }
    // The expected values assume klic numbers the sources in the order they were given: 12 050 is
    // first and 15 142 is second.
    EXPECT_EQ(groupOf[QStringLiteral("C45")], QStringLiteral("1"));
    EXPECT_EQ(groupOf[QStringLiteral("42CrMo4")], QStringLiteral("2"));

    // No grade of Australia shares a code with ČSN 12 050.
    const CliRun none = run({QStringLiteral("similarity"), QStringLiteral("CZE:12 050"),
                             QStringLiteral("--countries"), QStringLiteral("AUS")});
    ASSERT_EQ(none.status, 0) << none.err.toStdString();
    const auto rows = none.records();
    // Finding nothing still exits with status 0 and prints exactly one placeholder row: key 0,
    // country "---", designation "NOT FOUND".
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].at(QStringLiteral("key_int")), QStringLiteral("0"));
    EXPECT_EQ(rows[0].at(QStringLiteral("zeme")), QStringLiteral("---"));
    EXPECT_EQ(rows[0].at(QStringLiteral("znacka")), QStringLiteral("NOT FOUND"));
}

TEST_P(EquivalentsCommandsTest, ACodeThatEndsALongerCodeFindsOnlyItsOwnGroup)
{
    // Every demo grade has the one code of its group; the group numbered 3 must not find the
    // grades of groups 13, 23, 33 and 43.
    auto c = db::Connection::open(
        clitest::demoServer(GetParam()).withDatabase(QStringLiteral("BREX32_Z")));
    const QString shortCode = QStringLiteral("3") + QChar(7);
    // The lowest key that holds exactly this code becomes the source; an empty result means the
    // demo data lacks the group.
    const QString source =
        c->scalar(QStringLiteral("SELECT key_int FROM vse WHERE wer=? ORDER BY key_int"),
                  {shortCode})
            .toString();
    ASSERT_FALSE(source.isEmpty());
    // In LIKE, "%_" needs at least one character before the short code, so this counts only
    // strictly longer codes that end in it; without any, the test would prove nothing.
    const int endingIt = c->scalar(QStringLiteral("SELECT COUNT(*) FROM vse WHERE wer LIKE ?"),
                                   {QStringLiteral("%_") + shortCode})
                             .toInt();
    ASSERT_GT(endingIt, 0) << "the demo data should have longer codes ending in 3";
    // Expected row count: grades with the exact same code, outside the source's own country, which
    // the command is expected to leave out.
    const int sameGroupElsewhere =
        c->scalar(QStringLiteral("SELECT COUNT(*) FROM vse WHERE wer=? AND zeme<>(SELECT zeme "
                                 "FROM vse WHERE key_int=?)"),
                  {shortCode, source.toLongLong()})
            .toInt();

    const CliRun result = run({QStringLiteral("similarity"), source});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const auto rows = result.records();
    // An equal count, together with the per-row check below, shows that no longer code slipped in.
    EXPECT_EQ(rows.size(), sameGroupElsewhere);
    // Each returned key is looked up in vse again, to confirm that its code is exactly the short
    // one.
    for (const auto& r : rows)
        EXPECT_EQ(c->scalar(QStringLiteral("SELECT wer FROM vse WHERE key_int=?"),
                            {r.at(QStringLiteral("key_int")).toLongLong()})
                      .toString(),
                  shortCode);
}

TEST_P(EquivalentsCommandsTest, CompositionGradesEachFindAndSaysWhy)
{
    // --explain adds a "why" column that explains the grade given to each row.
    const CliRun result = run(
        {QStringLiteral("composition"), QStringLiteral("CZE:15 142"), QStringLiteral("--explain")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const auto rows = result.records();
    ASSERT_FALSE(rows.empty());
    for (const auto& r : rows) {
        // The source is Czech, and no Czech grade is expected among its equivalents.
        EXPECT_NE(r.at(QStringLiteral("zeme")), QStringLiteral("CZE"));
        const QString why = r.at(QStringLiteral("why"));
        // Each explanation must end with the same grade the row reports in sp, e.g. "…, so the
        // grade is 1".
        EXPECT_TRUE(why.endsWith(QStringLiteral(", so the grade is ") + r.at(QStringLiteral("sp"))))
            << why.toStdString();
    }

    // Entered as DIN 42CrMo4 states them, that grade meets grade 1.
    const CliRun entered =
        run({QStringLiteral("composition"), QStringLiteral("CZE:15 142"), QStringLiteral("--entry"),
             QStringLiteral("C=0.38-0.45;Cr=0,9-1,2;Mo=0.15-0.30"), QStringLiteral("--countries"),
             QStringLiteral("DEU")});
    // The entry mixes decimal points and commas ("0,9-1,2"); the expected match shows that both
    // are accepted.
    ASSERT_EQ(entered.status, 0) << entered.err.toStdString();
    // seen makes sure the DIN 17200 row appears at all, since the loop alone would pass on an
    // empty result.
    bool seen = false;
    for (const auto& r : entered.records()) {
        if (r.at(QStringLiteral("norma")) == QStringLiteral("DIN 17200") &&
            r.at(QStringLiteral("znacka")) == QStringLiteral("42CrMo4")) {
            EXPECT_EQ(r.at(QStringLiteral("sp")), QStringLiteral("1"));
            seen = true;
        }
    }
    EXPECT_TRUE(seen) << entered.out.toStdString();
}

TEST_P(EquivalentsCommandsTest, ExitStatusTellsNothingFoundFromUnknownAndBadInput)
{
    // name labels a failing case in the output; status is the exit status that case must give.
    struct Case {
        const char* name;
        QStringList arguments;
        int status;
    };
    const QString source = QStringLiteral("CZE:15 142");
    // Status 0 is a search that ran but found nothing. Status 1 is a grade, key or composition the
    // database lacks. Status 2 is arguments that are malformed or missing.
    const QList<Case> cases = {
        {"nothing found prints the not-found row",
         {QStringLiteral("composition"), source, QStringLiteral("--entry"),
          QStringLiteral("Cu=50-60")},
         0},
        {"unknown grade", {QStringLiteral("composition"), QStringLiteral("XYZ:1")}, 1},
        {"unknown key", {QStringLiteral("similarity"), QStringLiteral("99999999")}, 1},
        {"a source without composition",
         {QStringLiteral("composition"), QStringLiteral("CZE:11 375")},
         1},
        {"neither a key nor a designation",
         {QStringLiteral("similarity"), QStringLiteral("C45")},
         2},
        {"an entry without any element",
         {QStringLiteral("composition"), source, QStringLiteral("--entry"), QString()},
         2},
        {"an element the database lacks",
         {QStringLiteral("composition"), source, QStringLiteral("--entry"),
          QStringLiteral("Xx=1-2")},
         2},
        {"no source", {QStringLiteral("composition")}, 2},
    };
    for (const Case& c : cases) {
        const CliRun result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.name << ": " << result.err.toStdString();
        // The only status-0 case here finds nothing, so success must mean the single placeholder
        // row with key 0.
        if (c.status == 0) {
            const auto rows = result.records();
            ASSERT_EQ(rows.size(), 1) << c.name;
            EXPECT_EQ(rows[0].at(QStringLiteral("key_int")), QStringLiteral("0")) << c.name;
        }
    }
}

} // namespace

// Runs each test above once for every backend parameter.
BREX_INSTANTIATE_BOTH_BACKENDS(EquivalentsCommandsTest);
