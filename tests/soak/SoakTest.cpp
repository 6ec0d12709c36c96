#include "SoakLeftovers.h"
#include "SoakRun.h"
#include "SoakWorkstation.h"

#include "app/Session.h"
#include "app/TextTable.h"

#include "support/TestDatabase.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace
{

// A soak database of its own per test: a few thousand synthetic grades, so that the grade table
// of all countries is read in blocks with its count made in the background, as on a large one.
class SoakTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        server = std::make_unique<testsupport::ScratchServer>(GetParam());
        if (!server->unavailableReason().isEmpty()) {
            if (QProcessEnvironment::systemEnvironment().value(
                    QStringLiteral("BREX_TEST_PG_REQUIRED")) == QLatin1String("1"))
                FAIL() << server->unavailableReason().toStdString();
            GTEST_SKIP() << server->unavailableReason().toStdString();
        }
        app::setCurrentLanguage(app::lang::Czech);
        soak::prepareDatabase(server->params(), 3000, 7);
        options.server = server->params();
        options.dataFolder = folders.path();
    }

    void TearDown() override
    {
        if (server)
            server->dropDatabase(QStringLiteral("BREX32_Z"));
    }

    std::unique_ptr<testsupport::ScratchServer> server;
    QTemporaryDir folders;
    soak::SoakOptions options;
};

// Four workstations on one server, two programs on one embedded folder, as the programs are
// used. Each backend runs for 25 s rather than a minute: ./test runs every test on both
// backends, and the soak of ten minutes is run by hand with brex-soak.
TEST_P(SoakTest, WorkstationsSideBySideFindWhatOneFindsAloneAndLeaveNothing)
{
    options.workstations = GetParam() == db::Backend::Postgres ? 4 : 2;
    options.seconds = 25;
    options.seed = 11;
    const soak::SoakReport report = soak::runSoak(options);
    EXPECT_TRUE(report.passed()) << report.summary().toStdString();
    // Every kind of command ran: a soak that only opened windows would prove little.
    for (const char* operation :
         {"login", "exit", "filter", "mark", "mark all", "find", "sort", "show marked",
          "hand over to equivalents", "hand over to the report", "close"})
        EXPECT_GT(report.operations.value(QLatin1String(operation)), 0)
            << operation << "\n"
            << report.summary().toStdString();
    EXPECT_GE(report.operations.value(QStringLiteral("login")), options.workstations);
}

// The look for leftovers finds each kind of them while a workstation is still at work, and
// nothing once it has signed off.
TEST_P(SoakTest, LeftoversOfAWorkstationAtWorkAreFound)
{
    QString problem;
    const QString folder = folders.filePath(QStringLiteral("one"));
    auto session = soak::soakLogin(QStringLiteral("soak-1"), options, folder, &problem);
    ASSERT_TRUE(session) << problem.toStdString();
    const QSet<QString> numbers{session->Uzivatel()};
    const results::WindowContext context{
        &session->cnCon(),          session->Uzivatel(), QString(), session->tempFolder(), 10,
        app::WindowKind::GradeTable};
    auto window = soak::openProbe(soak::probes().front(), context, [](const QString& failure) {
        ADD_FAILURE() << failure.toStdString();
    });
    ASSERT_TRUE(window);
    window->Oznac_Jeden();

    const QStringList atWork = soak::findLeftovers(options.server, numbers, {folder});
    const auto contains = [&](const char* what) {
        return !atWork.filter(QLatin1String(what)).isEmpty();
    };
    EXPECT_TRUE(contains("working object")) << atWork.join('\n').toStdString();
    EXPECT_TRUE(contains("mark rows of workstation")) << atWork.join('\n').toStdString();
    EXPECT_TRUE(contains("still signed in")) << atWork.join('\n').toStdString();
    EXPECT_TRUE(contains("still present: ")) << atWork.join('\n').toStdString();
    EXPECT_TRUE(contains("file ")) << atWork.join('\n').toStdString();

    window->unload();
    session->close();
    EXPECT_EQ(soak::findLeftovers(options.server, numbers, {folder}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Backends, SoakTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
