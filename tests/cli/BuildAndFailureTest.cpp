/*
 * Runs brex-cli in process against a scratch server on each backend to check the commands that
 * build databases (demo create with --force and --if-missing, and synth) and the ways a run can
 * fail. SetUp drops BREX32_Z and TearDown drops both demo databases, so each test starts without
 * the databases it makes and leaves none behind. Status 1 marks a failure met while running, such
 * as an existing or missing database. Status 2 marks a command line refused before anything runs.
 * expectOneLineFailure checks that either kind leaves stdout empty and writes exactly one prefixed
 * line to stderr.
 */
#include "CliTestSupport.h"

#include "demo/DatabaseCreator.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

using clitest::CliRun;
using clitest::runCli;

namespace
{

// Commands that make databases, and every way a command line can be wrong.
class BuildAndFailureTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Without a server the remaining preparation is skipped and the base fixture decides what
        // happens to the test.
        if (!server)
            return;
        // The fixture's own connection is released before BREX32_Z is dropped, so the test does
        // not hold the database open while the drop runs.
        connection.reset();
        server->dropDatabase(QStringLiteral("BREX32_Z"));
    }
    void TearDown() override
    {
        // Both names are dropped even when a test made only one of them, so the next test finds
        // neither.
        if (server)
            for (const char* name : {"BREX32_Z", "BREX32_NZ"})
                server->dropDatabase(QString::fromLatin1(name));
        BothBackends::TearDown();
    }
    // Each call is a fresh in-process run against this backend's server, with no state kept
    // between calls except the databases themselves.
    CliRun run(const QStringList& arguments) { return runCli(server->params(), arguments); }

    // A failure says so on one line of its own and prints nothing else.
    static void expectOneLineFailure(const CliRun& result, int status, const QString& context)
    {
        // The context, usually the joined arguments, is attached to every expectation so a failing
        // case in a loop can be told apart from the others.
        EXPECT_EQ(result.status, status) << qPrintable(context);
        EXPECT_TRUE(result.out.isEmpty()) << qPrintable(context) << ": " << qPrintable(result.out);
        EXPECT_TRUE(result.err.startsWith(QLatin1String("brex-cli: "))) << qPrintable(context);
        // Counting newlines rather than testing for non-empty output is what enforces a single
        // line: a message followed by a usage text would give a count above 1.
        EXPECT_EQ(result.err.count(QLatin1Char('\n')), 1)
            << qPrintable(context) << ": " << qPrintable(result.err);
    }
};

TEST_P(BuildAndFailureTest, DemoCreateMakesBothDatabasesAndReplacesOnlyWithForce)
{
    const CliRun made = run({QStringLiteral("demo"), QStringLiteral("create")});
    // ASSERT rather than EXPECT, because every later step depends on the databases made here.
    ASSERT_EQ(made.status, 0) << qPrintable(made.err);
    const demo::DatabaseCreator creator(server->params());
    EXPECT_TRUE(creator.exists(QStringLiteral("BREX32_Z")));
    EXPECT_TRUE(creator.exists(QStringLiteral("BREX32_NZ")));

    const CliRun again = run({QStringLiteral("demo"), QStringLiteral("create")});
    // A second plain create over existing databases is a run-time refusal (status 1), and its
    // message has to point the user at --force.
    expectOneLineFailure(again, 1, QStringLiteral("second demo create"));
    EXPECT_TRUE(again.err.contains(QLatin1String("--force")));

    EXPECT_EQ(
        run({QStringLiteral("demo"), QStringLiteral("create"), QStringLiteral("--force")}).status,
        0);
    // CZE grades are counted as header plus 40 lines after the forced rebuild, so a replace that
    // added to the old data instead of replacing it would give more lines.
    EXPECT_EQ(run({QStringLiteral("grades"), QStringLiteral("--countries"), QStringLiteral("CZE")})
                  .outLines()
                  .size(),
              1 + 40);
}

// The first start of the program makes the demonstration data, later starts keep what is there.
TEST_P(BuildAndFailureTest, DemoCreateIfMissingLeavesExistingData)
{
    const QStringList ifMissing = {QStringLiteral("demo"), QStringLiteral("create"),
                                   QStringLiteral("--if-missing")};
    ASSERT_EQ(run(ifMissing).status, 0);
    // Only CZE rows are left in vse and NZ is removed, so a rebuild of either database would show
    // up in the checks below.
    server->connect(QStringLiteral("BREX32_Z"))
        ->execute(QStringLiteral("DELETE FROM vse WHERE zeme <> 'CZE'"));
    server->dropDatabase(QStringLiteral("BREX32_NZ"));
    const CliRun again = run(ifMissing);
    EXPECT_EQ(again.status, 0);
    EXPECT_TRUE(again.err.isEmpty()) << qPrintable(again.err);
    // Plain grades reads every country, so 40 lines means the deletions survived and Z was not
    // rebuilt.
    EXPECT_EQ(run({QStringLiteral("grades")}).outLines().size(), 1 + 40);
    // NZ stays absent although it was missing, so the presence of Z alone is enough for
    // --if-missing to make nothing.
    EXPECT_FALSE(demo::DatabaseCreator(server->params()).exists(QStringLiteral("BREX32_NZ")));
}

TEST_P(BuildAndFailureTest, SynthMakesTheGradesAskedFor)
{
    const CliRun made =
        run({QStringLiteral("synth"), QStringLiteral("--grades"), QStringLiteral("2000"),
             QStringLiteral("--seed"), QStringLiteral("3")});
    ASSERT_EQ(made.status, 0) << qPrintable(made.err);
    // The count is reported on stderr even though the run succeeds, which is why stdout can still
    // be parsed as data.
    EXPECT_TRUE(made.err.contains(QLatin1String("2000 grades")));
    EXPECT_EQ(run({QStringLiteral("grades")}).outLines().size(), 1 + 2000);
    // synth without --force over the database it just made is a run-time refusal, not a
    // command-line error.
    expectOneLineFailure(
        run({QStringLiteral("synth"), QStringLiteral("--grades"), QStringLiteral("10")}), 1,
        QStringLiteral("synth over an existing database"));
    // Making NZ is checked to succeed while Z exists, so the existence check covers only the
    // database the --db option names.
    const CliRun nonFerrous =
        run({QStringLiteral("--db"), QStringLiteral("NZ"), QStringLiteral("synth"),
             QStringLiteral("--grades"), QStringLiteral("300")});
    EXPECT_EQ(nonFerrous.status, 0);
    EXPECT_EQ(run({QStringLiteral("--db"), QStringLiteral("NZ"), QStringLiteral("grades")})
                  .outLines()
                  .size(),
              1 + 300);
}

TEST_P(BuildAndFailureTest, AMissingDatabaseIsReportedOnOneLine)
{
    // No database has been made in this test, so every command that reads one must fail, including
    // a search routed to NZ.
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("countries")}, QStringList{QStringLiteral("grades")},
          QStringList{QStringLiteral("--db"), QStringLiteral("NZ"), QStringLiteral("search"),
                      QStringLiteral("designation"), QStringLiteral("X*")}}) {
        const CliRun result = run(arguments);
        expectOneLineFailure(result, 1, arguments.join(' '));
        EXPECT_TRUE(result.err.contains(QLatin1String("no database"))) << qPrintable(result.err);
    }
}

TEST_P(BuildAndFailureTest, BadCommandLinesAreRefusedBeforeAnythingRuns)
{
    // Each line here is wrong as written, whether through an unknown command, an unknown option
    // value, a missing argument, a bad country code, or a conflicting pair such as --force with
    // --if-missing.
    const QStringList cases[] = {
        {},
        {QStringLiteral("browse")},
        {QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("countries")},
        {QStringLiteral("--db"), QStringLiteral("X"), QStringLiteral("countries")},
        {QStringLiteral("--format"), QStringLiteral("xml"), QStringLiteral("countries")},
        {QStringLiteral("--format")},
        {QStringLiteral("grades"), QStringLiteral("--countries"), QStringLiteral("CZE,XXX")},
        {QStringLiteral("grades"), QStringLiteral("--countries"), QStringLiteral(",")},
        {QStringLiteral("--db"), QStringLiteral("Z"), QStringLiteral("grades"),
         QStringLiteral("--countries"), QStringLiteral("DAN")},
        {QStringLiteral("grades"), QStringLiteral("extra")},
        {QStringLiteral("search")},
        {QStringLiteral("search"), QStringLiteral("colour")},
        {QStringLiteral("search"), QStringLiteral("designation")},
        {QStringLiteral("search"), QStringLiteral("designation"), QStringLiteral(" - ")},
        {QStringLiteral("search"), QStringLiteral("standard")},
        {QStringLiteral("search"), QStringLiteral("standard"), QStringLiteral("--kind"),
         QStringLiteral(" ")},
        {QStringLiteral("--password"), QStringLiteral("secret"), QStringLiteral("countries")},
        {QStringLiteral("--server"), QStringLiteral("db.example"), QStringLiteral("countries")},
        {QStringLiteral("--server"), QStringLiteral("db.example"), QStringLiteral("--user"),
         QStringLiteral("u"), QStringLiteral("--data"), QStringLiteral("/tmp"),
         QStringLiteral("countries")},
        {QStringLiteral("synth")},
        {QStringLiteral("synth"), QStringLiteral("--grades"), QStringLiteral("0")},
        {QStringLiteral("synth"), QStringLiteral("--grades"), QStringLiteral("many")},
        {QStringLiteral("demo")},
        {QStringLiteral("demo"), QStringLiteral("create"), QStringLiteral("now")},
        {QStringLiteral("demo"), QStringLiteral("create"), QStringLiteral("--force"),
         QStringLiteral("--if-missing")},
    };
    // All of them must end with status 2, the usage refusal, which differs from the status 1 of
    // the run-time failures above.
    for (const QStringList& arguments : cases)
        expectOneLineFailure(run(arguments), 2, arguments.join(' '));
    // Nothing was made on the way.
    EXPECT_FALSE(demo::DatabaseCreator(server->params()).exists(QStringLiteral("BREX32_Z")));
}

// Every test in this fixture runs once per backend.
BREX_INSTANTIATE_BOTH_BACKENDS(BuildAndFailureTest);

} // namespace
