#include "PackageFixture.h"
#include "support/DatabaseDigest.h"
#include "support/TestDatabase.h"

#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "db/Dialect.h"
#include "update/PackageBuilder.h"
#include "update/PackageSignature.h"
#include "update/UpdateRun.h"

#include <QElapsedTimer>
#include <QFile>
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
        options.privateKey = keys.privateKey;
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

    // The step the child last began, which it writes down as it begins each.
    int lastStep() const
    {
        QFile file(stepFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll().toInt() : 0;
    }
    QString stepFile() const { return folder.filePath(QStringLiteral("step")); }

    // Runs the update in a child; kills it after `killAfterMs` unless that is negative.
    // Returns the milliseconds the child ran.
    qint64 runChild(qint64 killAfterMs)
    {
        QFile::remove(stepFile());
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
                request.publicKey = keys.publicKey;
                request.self = {QStringLiteral("brex-kill"), QStringLiteral("pc")};
                update::LoadObserver observer;
                observer.step = [this](app::TextId step) {
                    QFile file(stepFile());
                    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
                    file.write(QByteArray::number(step.number));
                };
                update::runUpdate(*own, data::DatabaseKind::Ferrous, request, observer);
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

    update::SigningKeys keys = update::generateSigningKeys();
    QTemporaryDir folder;
    QString descriptor;
};

// The steps inside the update's transaction: dropping, filling and indexing.
bool insideTheTransaction(int step)
{
    return step == 634 || step == 635 || step == 636;
}

TEST_P(UpdateKillTest, KilledAnywhereTheDatabaseIsOldOrNew)
{
    makeOldData();
    const QString oldData = testsupport::databaseDigest(*connection);
    const qint64 whole = runChild(-1);
    const QString newData = testsupport::databaseDigest(*connection);
    ASSERT_NE(oldData, newData);
    int old = 0, updated = 0, inside = 0;
    constexpr int Points = 20;
    for (int i = 1; i <= Points; ++i) {
        makeOldData();
        const qint64 at = whole * i / (Points + 1);
        runChild(at);
        const int step = lastStep();
        inside += insideTheTransaction(step) ? 1 : 0;
        const QString found = testsupport::databaseDigest(*connection);
        // No marker is left to refuse the next login, wherever the kill landed.
        EXPECT_FALSE(db::Catalog(*connection).tableExists(data::schema::UpdateMarkerTable))
            << "killed after " << at << " ms in step " << step;
        EXPECT_TRUE(found == oldData || found == newData)
            << "killed after " << at << " ms: " << found.toStdString()
            << "\nold: " << oldData.toStdString();
        (found == oldData ? old : updated) += 1;
    }
    // A test whose kills all missed the transaction would prove nothing about it.
    EXPECT_GT(inside, 0);
    std::cout << "update of " << whole << " ms killed at " << Points << " points (" << inside
              << " inside its transaction): " << old << " old, " << updated << " new\n";
}

BREX_INSTANTIATE_BOTH_BACKENDS(UpdateKillTest);

} // namespace
