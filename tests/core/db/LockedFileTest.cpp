// Another program holds the embedded database file in a long write: reading goes on, and a write
// gives up after a few seconds with a message that says why, rather than standing still.

#include "db/Connection.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(LockedFileTest, AWriteGivesUpWithinSecondsAndSaysAnotherProgramHoldsTheFile)
{
    QTemporaryDir folder;
    db::ConnectionParams params;
    params.backend = db::Backend::Sqlite;
    params.folder = folder.path();
    params.database = QStringLiteral("BREX32_Z");
    params.createIfMissing = true;
    auto ours = db::Connection::open(params);
    ours->execute(QStringLiteral("CREATE TABLE vse (key_int INTEGER)"));
    ours->execute(QStringLiteral("INSERT INTO vse VALUES (1)"));
    auto other = db::Connection::open(params);
    other->execute(QStringLiteral("BEGIN EXCLUSIVE"));
    other->execute(QStringLiteral("INSERT INTO vse VALUES (2)"));

    // Browsing goes on: the rows as they were before the other program's write.
    EXPECT_EQ(ours->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toInt(), 1);
    QElapsedTimer waited;
    waited.start();
    try {
        ours->execute(QStringLiteral("CREATE TABLE pracovni1x1 (key_int INTEGER)"));
        ADD_FAILURE() << "a write went through a locked file";
    } catch (const db::DbError& error) {
        EXPECT_TRUE(error.serverMessage().contains(QStringLiteral("Another program")))
            << error.serverMessage().toStdString();
        EXPECT_EQ(error.statement(), QStringLiteral("CREATE TABLE pracovni1x1 (key_int INTEGER)"));
    }
    EXPECT_GE(waited.elapsed(), 1000); // it did wait for the lock to go
    EXPECT_LT(waited.elapsed(), 8000);

    other->execute(QStringLiteral("COMMIT"));
    ours->execute(QStringLiteral("CREATE TABLE pracovni1x1 (key_int INTEGER)"));
    EXPECT_EQ(ours->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toInt(), 2);
}

} // namespace
