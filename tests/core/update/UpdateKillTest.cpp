#include "PackageFixture.h"
#include "support/DatabaseDigest.h"
#include "support/TestDatabase.h"

#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "db/Dialect.h"
#include "update/PackageBuilder.h"
#include "update/UpdateRun.h"

#include <QElapsedTimer>
#include <QThread>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// The update is run in a child process and killed with SIGKILL at points spread over it; each
// time the database holds exactly the old data or exactly the new ones.
class UpdateKillTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (IsSkipped())
            return;
        auto source = server->createDatabase(QStringLiteral("BREX32_NZ"));
        updatetest::fillSmallDatabase(*source, QStringLiteral("new "));
        // Enough rows that the load takes a while.
        int key = 1000;
        source->bulkInsert(QStringLiteral("vse"),
                           {QStringLiteral("zeme"), QStringLiteral("znac"),
                            QStringLiteral("key_int"), QStringLiteral("znac_s")},
                           [&](db::Connection::Row& row) {
                               if (++key > 60000)
                                   return false;
                               row = {QStringLiteral("CZE"), QStringLiteral("Ocel %1").arg(key),
                                      key, QStringLiteral("OCEL%1").arg(key)};
                               return true;
                           });
        update::BuildOptions options;
        options.outputFolder = folder.path();
        options.year = 26;
        options.month = 11;
        descriptor =
            update::buildPackage(*source, data::DatabaseKind::Ferrous, options).descriptorPath;
    }

    void makeOldData()
    {
        for (const QString& view : db::Catalog(*connection).listObjects(db::ObjectKind::View))
            connection->execute(connection->dialect().dropObjectCascade(true, view));
        for (const QString& table : db::Catalog(*connection).listObjects(db::ObjectKind::Table)) {
            if (db::Catalog(*connection).tableExists(table) &&
                !table.startsWith(QLatin1String("sqlite_")))
                connection->execute(connection->dialect().dropObjectCascade(false, table));
        }
        updatetest::fillSmallDatabase(*connection, QStringLiteral("old "));
        data::schema::ensureVersionTable(*connection);
        connection->execute(QStringLiteral("INSERT INTO ver (ver) VALUES ('32.5.0')"));
    }

    // Runs the update in a child; kills it after `killAfterMs` unless that is negative.
    // Returns the milliseconds the child ran.
    qint64 runChild(qint64 killAfterMs)
    {
        const db::ConnectionParams params = connection->params();
        QElapsedTimer clock;
        clock.start();
        const pid_t child = fork();
        if (child == 0) {
            int status = 0;
            try {
                auto own = db::Connection::open(params);
                update::UpdateRequest request;
                request.descriptorPath = descriptor;
                request.self = {QStringLiteral("brex-kill"), QStringLiteral("pc")};
                update::runUpdate(*own, data::DatabaseKind::Ferrous, request, {});
            } catch (...) {
                status = 1;
            }
            _exit(status);
        }
        if (killAfterMs >= 0) {
            QThread::msleep(static_cast<unsigned long>(killAfterMs));
            kill(child, SIGKILL);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (killAfterMs < 0) {
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        return clock.elapsed();
    }

    QTemporaryDir folder;
    QString descriptor;
};

TEST_P(UpdateKillTest, KilledAnywhereTheDatabaseIsOldOrNew)
{
    makeOldData();
    const QString oldData = testsupport::databaseDigest(*connection);
    const qint64 whole = runChild(-1);
    const QString newData = testsupport::databaseDigest(*connection);
    ASSERT_NE(oldData, newData);
    int old = 0, updated = 0;
    constexpr int Points = 20;
    for (int i = 1; i <= Points; ++i) {
        makeOldData();
        const qint64 at = whole * i / (Points + 1);
        runChild(at);
        const QString found = testsupport::databaseDigest(*connection);
        EXPECT_TRUE(found == oldData || found == newData)
            << "killed after " << at << " ms: " << found.toStdString()
            << "\nold: " << oldData.toStdString();
        (found == oldData ? old : updated) += 1;
    }
    std::cout << "update of " << whole << " ms killed at " << Points << " points: " << old
              << " old, " << updated << " new\n";
}

BREX_INSTANTIATE_BOTH_BACKENDS(UpdateKillTest);

} // namespace
