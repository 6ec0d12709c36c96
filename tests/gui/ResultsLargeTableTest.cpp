// A grade table of all countries on a synthetic database: the grid shows it, goes to its last
// row and marks it all while reading only the blocks of rows it paints.

#include "core/results/DemoData.h"
#include "db/ResultSet.h"
#include "demo/SynthBuilder.h"
#include "gui/ModelContractGuard.h"
#include "gui/ResultsTestHost.h"
#include "results/ResultTableModel.h"
#include "results/frmTabZeme.h"
#include "widgets/MessageBoxSeam.h"

#include <QFileInfo>
#include <QPointer>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Row count of the synthetic grade table: the build is asked for exactly this many grades, and the
// test expects the grid's row set to hold the same number.
constexpr qint64 Grades = 30000;

class SynthServer
{
public:
    // The synthetic database is built only when the scratch server gives no reason for being
    // unavailable; otherwise the constructor returns at once and the fixture skips.
    explicit SynthServer(db::Backend backend) : server(backend)
    {
        if (!server.unavailableReason().isEmpty())
            return;
        demo::SynthOptions options;
        // The demo facts folder is found from this source file's own directory through __FILE__,
        // so the build does not depend on the working directory the tests run from.
        options.factsFolder = QFileInfo(QStringLiteral(__FILE__))
                                  .dir()
                                  .filePath(QStringLiteral("../../resources/demo"));
        options.grades = Grades;
        options.replace = true;
        demo::SynthBuilder(server.params(), options).build();
        // The connection opened here is a temporary that lives only for this call.
        data::schema::ensureMarksTable(*server.connect(QStringLiteral("BREX32_Z")));
    }
    ~SynthServer() { server.dropDatabase(QStringLiteral("BREX32_Z")); }
    testsupport::ScratchServer server;
};

class ResultsLargeTableTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        // The server is built before the skip check because its own unavailableReason decides
        // whether the test runs; a skip from SetUp still leads to TearDown.
        synth = std::make_unique<SynthServer>(GetParam());
        if (!synth->server.unavailableReason().isEmpty())
            GTEST_SKIP() << synth->server.unavailableReason().toStdString();
        connection = synth->server.connect(QStringLiteral("BREX32_Z"));
        host = std::make_unique<guitest::ResultsTestHost>(*connection, data::DatabaseKind::Ferrous,
                                                          temp.path());
        MessageBoxSeam::enable();
    }
    void TearDown() override
    {
        // QPointer is null if the window was never made or is already deleted, and delete on null
        // does nothing; the window goes first, while the connection and database under it still
        // exist.
        delete window.data();
        MessageBoxSeam::disable();
        // The connection closes before the synthetic server, whose destructor drops the database.
        connection.reset();
        synth.reset();
    }

    QTemporaryDir temp;
    std::unique_ptr<SynthServer> synth;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<guitest::ResultsTestHost> host;
    QPointer<frmTabZeme> window;
};

TEST_P(ResultsLargeTableTest, GridReadsOnlyWhatItShows)
{
    window = new frmTabZeme(*host, results::GradeTableCountries::all(data::DatabaseKind::Ferrous));
    ASSERT_TRUE(window->open());
    guitest::ModelContractGuard contract(window->model());
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    window->activated();
    const db::ResultSet* rows = window->commands().rows();
    ASSERT_EQ(rows->rowCount(), Grades);
    // Used only in the failure message below, as the number of blocks a full read would take.
    const int blocks = Grades / rows->blockSize();

    // End moves the current row to the last one, index Grades - 1 = 29999.
    QTest::keyClick(window->grid(), Qt::Key_End);
    QTest::qWait(50); // let the grid paint the last rows
    EXPECT_EQ(window->grid()->currentIndex().row(), Grades - 1);
    // F8 marks every row, 30000 of them, while the grid has painted only the first and last
    // screenfuls.
    QTest::keyClick(window->grid(), Qt::Key_F8);
    EXPECT_EQ(window->commands().markedCount(), Grades);
    QTest::keyClick(window->grid(), Qt::Key_Home);
    QTest::qWait(50);
    EXPECT_EQ(window->grid()->currentIndex().row(), 0);
    // The first and the last screenful, and a few blocks to find where countries begin.
    EXPECT_LT(window->commands().rows()->blocksFetched(), 6) << "of " << blocks;
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultsLargeTableTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
