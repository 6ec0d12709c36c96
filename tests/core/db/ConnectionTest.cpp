/*
 * Checks db::Connection on both backends: execution and parameter binding, block-wise result sets,
 * row streaming, quoting of typed values, case-insensitive Czech comparison, error kinds and the
 * catalog. The fixture builds a vse table from the dialect's type names, so the same statements
 * serve both backends. The last tests parse a server text into ConnectionParams, which picks
 * SQLite for a folder or "(local)" and Postgres for a host with an optional port, and check how
 * that text is written back.
 */
#include "db/Catalog.h"
#include "db/Dialect.h"
#include "db/SqlText.h"
#include "support/TestDatabase.h"

using testsupport::BothBackends;

namespace
{

class ConnectionTest : public BothBackends
{
protected:
    // Column types come from the connection's dialect, so one CREATE statement works on both
    // backends.
    void makeGrades()
    {
        const auto& d = connection->dialect();
        connection->execute(
            QStringLiteral("CREATE TABLE vse (key_int %1, zeme %2, norma %2, znacka %2, "
                           "hodnota %3, obraz %4)")
                .arg(d.integerType(), d.textType(), d.realType(), d.blobType()));
    }
    // Counts the vse rows matching a WHERE fragment.
    int count(const QString& where)
    {
        return connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse WHERE ") + where)
            .toInt();
    }
};

TEST_P(ConnectionTest, RoundTripsValuesAndNulls)
{
    makeGrades();
    // The length is passed explicitly because the bytes start with a NUL, which would otherwise
    // end the text. The blob must come back byte for byte.
    const QByteArray picture("\x00\xff\x10jpeg", 7);
    // A default QVariant binds as NULL.
    connection->execute(
        QStringLiteral("INSERT INTO vse VALUES (?, ?, ?, ?, ?, ?)"),
        {1, QStringLiteral("CZE"), QVariant(), QStringLiteral("11 373"), 0.25, picture});
    const auto rows = connection->rows(
        QStringLiteral("SELECT key_int, zeme, norma, znacka, hodnota, obraz FROM vse"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0].toInt(), 1);
    EXPECT_EQ(rows[0][1].toString(), QStringLiteral("CZE"));
    EXPECT_TRUE(rows[0][2].isNull());
    EXPECT_EQ(rows[0][3].toString(), QStringLiteral("11 373"));
    EXPECT_DOUBLE_EQ(rows[0][4].toDouble(), 0.25);
    EXPECT_EQ(rows[0][5].toByteArray(), picture);
    // scalar returns null both for a NULL value and for a query that yields no row.
    EXPECT_TRUE(connection->scalar(QStringLiteral("SELECT norma FROM vse")).isNull());
    EXPECT_TRUE(
        connection->scalar(QStringLiteral("SELECT norma FROM vse WHERE key_int = 2")).isNull());
}

TEST_P(ConnectionTest, ExecuteReportsChangedRows)
{
    makeGrades();
    for (int k = 1; k <= 5; ++k)
        connection->execute(QStringLiteral("INSERT INTO vse (key_int, zeme) VALUES (?, 'CZE')"),
                            {k});
    // execute returns the number of changed rows: keys 3, 4 and 5.
    EXPECT_EQ(connection->execute(QStringLiteral("UPDATE vse SET zeme = 'DEU' WHERE key_int > 2")),
              3);
}

TEST_P(ConnectionTest, ResultSetReadsOnlyTheBlocksAskedFor)
{
    makeGrades();
    // One transaction wraps the thousand inserts.
    connection->beginTransaction();
    for (int k = 0; k < 1000; ++k)
        connection->execute(QStringLiteral("INSERT INTO vse (key_int, znacka) VALUES (?, ?)"),
                            {k, QStringLiteral("G%1").arg(k)});
    connection->commit();
    // With 64-row blocks, 1000 rows make 16 blocks numbered 0 to 15, and the last holds 40 rows.
    auto rs = connection->openResult(
        QStringLiteral("SELECT key_int, znacka, norma FROM vse ORDER BY key_int DESC"), 64);
    ASSERT_EQ(rs->rowCount(), 1000);
    EXPECT_EQ(rs->columnCount(), 3);
    // Column lookup by name ignores case.
    EXPECT_EQ(rs->columnIndex(QStringLiteral("ZNACKA")), 1);
    EXPECT_EQ(rs->value(0, 0).toInt(), 999);
    EXPECT_EQ(rs->value(999, QStringLiteral("znacka")).toString(), QStringLiteral("G0"));
    // Row 500 lies in block 7 (500/64), row 63 ends block 0 and row 64 opens block 1. Row 999
    // falls in block 15.
    EXPECT_EQ(rs->value(500, 0).toInt(), 499);
    EXPECT_EQ(rs->value(63, 0).toInt(), 936);
    EXPECT_EQ(rs->value(64, 0).toInt(), 935);
    EXPECT_TRUE(rs->isNull(10, 2));
    // A row past the end gives an invalid value and reads no block.
    EXPECT_FALSE(rs->value(1000, 0).isValid());
    EXPECT_EQ(rs->blocksFetched(), 4);       // blocks 0, 15, 7, 1 only
    EXPECT_EQ(rs->value(1, 0).toInt(), 998); // still cached
    EXPECT_EQ(rs->blocksFetched(), 4);
}

TEST_P(ConnectionTest, StreamsRowsInOrderAndStopsOnACallbackError)
{
    makeGrades();
    for (int k = 0; k < 50; ++k)
        connection->execute(QStringLiteral("INSERT INTO vse (key_int) VALUES (?)"), {k});
    QList<int> seen;
    // Parameters are passed after the callback, and rows arrive in ORDER BY order.
    connection->forEachRow(
        QStringLiteral("SELECT key_int FROM vse WHERE key_int >= ? ORDER BY key_int"),
        [&](const db::Connection::Row& r) { seen << r[0].toInt(); }, {40});
    EXPECT_EQ(seen, (QList<int>{40, 41, 42, 43, 44, 45, 46, 47, 48, 49}));
    // An exception from the callback ends the streaming and reaches the caller; the table is
    // unchanged afterwards.
    EXPECT_THROW(connection->forEachRow(
                     QStringLiteral("SELECT key_int FROM vse"),
                     [](const db::Connection::Row&) { throw std::runtime_error("stop"); }),
                 std::runtime_error);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toInt(), 50);
    // A statement error surfaces as DbError.
    EXPECT_THROW(connection->forEachRow(QStringLiteral("SELECT * FROM nikde"),
                                        [](const db::Connection::Row&) {}),
                 db::DbError);
}

TEST_P(ConnectionTest, EmptyResultSetHasColumnsAndNoRows)
{
    makeGrades();
    auto rs = connection->openResult(QStringLiteral("SELECT key_int, zeme FROM vse"));
    EXPECT_EQ(rs->rowCount(), 0);
    EXPECT_EQ(rs->columnNames(), (QStringList{QStringLiteral("key_int"), QStringLiteral("zeme")}));
    // Reading any row of an empty result gives an invalid value.
    EXPECT_FALSE(rs->value(0, 0).isValid());
}

TEST_P(ConnectionTest, TwoResultSetsStayIndependent)
{
    makeGrades();
    for (int k = 0; k < 10; ++k)
        connection->execute(QStringLiteral("INSERT INTO vse (key_int) VALUES (?)"), {k});
    // Two results with 4-row blocks are open at once on one connection.
    auto up = connection->openResult(QStringLiteral("SELECT key_int FROM vse ORDER BY key_int"), 4);
    auto down =
        connection->openResult(QStringLiteral("SELECT key_int FROM vse ORDER BY key_int DESC"), 4);
    EXPECT_EQ(up->value(9, 0).toInt(), 9);
    EXPECT_EQ(down->value(9, 0).toInt(), 0);
    // Releasing one result must not disturb reading from the other.
    up.reset();
    EXPECT_EQ(down->value(0, 0).toInt(), 9);
}

// Whatever a user types is searched as text: it never ends the literal or widens the pattern.
TEST_P(ConnectionTest, TypedValuesNeverChangeTheStatement)
{
    makeGrades();
    const QStringList stored = {QStringLiteral("O'Brien"), QStringLiteral("50%Ni"),
                                QStringLiteral("50xNi"),   QStringLiteral("A_1"),
                                QStringLiteral("AB1"),     QStringLiteral("C\\D")};
    // The stored values are written into the statement text through quoteLiteral rather than
    // bound.
    for (int i = 0; i < stored.size(); ++i)
        connection->execute(QStringLiteral("INSERT INTO vse (key_int, znacka) VALUES (%1, %2)")
                                .arg(i)
                                .arg(sql::quoteLiteral(stored[i])));
    struct Case {
        const char* typed;
        int matches;
    };
    // likePattern turns '*' into any run of characters, while typed '%' and '_' match only
    // themselves. So '50*' matches '50%Ni' and '50xNi', '*' matches all six, and "o'b*" matches
    // one row, since the comparison ignores case.
    const Case cases[] = {{"O'Brien", 1}, {"50%Ni", 1}, {"A_1", 1},
                          {"C\\D", 1},    {"50*", 2},   {"'; DROP TABLE vse; --", 0},
                          {"%", 0},       {"_", 0},     {"*", 6},
                          {"o'b*", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(
            count(QStringLiteral("znacka LIKE ") + sql::likePattern(QString::fromUtf8(c.typed))),
            c.matches)
            << c.typed;
        // Equality must find exactly the stored value, ignoring case.
        EXPECT_EQ(
            count(QStringLiteral("znacka = ") + sql::quoteLiteral(QString::fromUtf8(c.typed))),
            stored.contains(QString::fromUtf8(c.typed), Qt::CaseInsensitive) ? 1 : 0)
            << c.typed;
    }
    // The typed text that looks like a statement did not run as one.
    EXPECT_TRUE(db::Catalog(*connection).tableExists(QStringLiteral("vse")));
}

TEST_P(ConnectionTest, TextComparisonFoldsCzechLetters)
{
    makeGrades();
    connection->execute(QStringLiteral(
        "INSERT INTO vse (key_int, zeme, norma) VALUES "
        "(1, 'CZE', 'ČSN 41 1373'), (2, 'DEU', 'DIN 17100'), (3, 'SVK', 'STN ŽĎÁR')"));
    // LIKE and = ignore case, Czech letters included.
    EXPECT_EQ(count(QStringLiteral("norma LIKE 'čsn%'")), 1);
    EXPECT_EQ(count(QStringLiteral("norma LIKE '%žďár'")), 1);
    EXPECT_EQ(count(QStringLiteral("norma LIKE 'din 171__'")), 1);
    EXPECT_EQ(count(QStringLiteral("zeme = 'cze'")), 1);
    EXPECT_EQ(count(QStringLiteral("norma = 'čsn 41 1373'")), 1);
    // Working tables made from the data keep the behaviour.
    connection->execute(connection->dialect().createTableAs(QStringLiteral("pracovni1x1"),
                                                            QStringLiteral("SELECT * FROM vse")));
    // A table made with the dialect's createTableAs compares the same way.
    EXPECT_EQ(
        connection
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM pracovni1x1 WHERE norma LIKE 'ČSN%'"))
            .toInt(),
        1);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT upper(norma) FROM vse WHERE key_int = 3"))
                  .toString(),
              QStringLiteral("STN ŽĎÁR"));
}

TEST_P(ConnectionTest, ErrorsComeBackAsTheirKind)
{
    makeGrades();
    // Runs the statement and returns its error kind. A statement that succeeds is reported as a
    // failure and yields Other.
    const auto kindOf = [&](const QString& sql) {
        try {
            connection->execute(sql);
        } catch (const db::DbError& e) {
            EXPECT_FALSE(e.serverMessage().isEmpty());
            EXPECT_EQ(e.statement(), sql);
            return e.kind();
        }
        ADD_FAILURE() << "no error from " << sql.toStdString();
        return db::ErrorKind::Other;
    };
    EXPECT_EQ(kindOf(QStringLiteral("CREATE TABLE vse (a int)")), db::ErrorKind::ObjectExists);
    EXPECT_EQ(kindOf(QStringLiteral("DROP TABLE nikde")), db::ErrorKind::ObjectMissing);
    EXPECT_EQ(kindOf(QStringLiteral("DROP VIEW nikde")), db::ErrorKind::ObjectMissing);
    EXPECT_EQ(kindOf(QStringLiteral("SELECT * FROM nikde")), db::ErrorKind::ObjectMissing);
    // A syntax error falls under Other.
    EXPECT_EQ(kindOf(QStringLiteral("SELEKT 1")), db::ErrorKind::Other);
    // The connection is still usable after errors.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toInt(), 0);
}

TEST_P(ConnectionTest, CatalogListsTablesAndViews)
{
    makeGrades();
    connection->execute(QStringLiteral("CREATE TABLE pracovni1x1 (key_int integer)"));
    connection->execute(QStringLiteral("CREATE VIEW pracovni1x1_2 AS SELECT * FROM pracovni1x1"));
    const db::Catalog catalog(*connection);
    EXPECT_TRUE(catalog.tableExists(QStringLiteral("VSE")));
    EXPECT_FALSE(catalog.viewExists(QStringLiteral("vse")));
    EXPECT_TRUE(catalog.viewExists(QStringLiteral("pracovni1x1_2")));
    EXPECT_FALSE(catalog.tableExists(QStringLiteral("pracovni1x1x2"))); // '_' is not a wildcard
    // listObjects filters names with a LIKE pattern.
    EXPECT_EQ(catalog.listObjects(db::ObjectKind::Table, QStringLiteral("prac%")),
              QStringList{QStringLiteral("pracovni1x1")});
    EXPECT_EQ(catalog.listObjects(db::ObjectKind::View),
              QStringList{QStringLiteral("pracovni1x1_2")});
}

TEST_P(ConnectionTest, MissingDatabaseIsReportedNotCreated)
{
    try {
        // Connecting to a missing database must fail with ObjectMissing rather than create the
        // database.
        server->connect(QStringLiteral("BREX32_NZ"));
        FAIL() << "connected to a database that does not exist";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::ObjectMissing);
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(ConnectionTest);

TEST(ConnectionFailures, UnreachableServerAndMissingFolder)
{
    // Also returns Other when open succeeds, which fails the expectation.
    const auto kindOf = [](const db::ConnectionParams& p) {
        try {
            db::Connection::open(p);
        } catch (const db::DbError& e) {
            return e.kind();
        }
        return db::ErrorKind::Other;
    };
    // Port 1 on the local host is expected to refuse the connection.
    auto pg = db::ConnectionParams::fromServerText(QStringLiteral("127.0.0.1:1"),
                                                   QStringLiteral("sa"), QString(), QString());
    EXPECT_EQ(kindOf(pg.withDatabase(QStringLiteral("BREX32_Z"))),
              db::ErrorKind::ServerUnreachable);
    // A missing folder for SQLite counts as an unreachable server too.
    auto lite = db::ConnectionParams::fromServerText(QStringLiteral("/nonexistent/brex"), QString(),
                                                     QString(), QString());
    EXPECT_EQ(kindOf(lite.withDatabase(QStringLiteral("BREX32_Z"))),
              db::ErrorKind::ServerUnreachable);
}

TEST(ConnectionFailures, WrongPasswordIsALoginFailure)
{
    // Needs a live Postgres scratch server and is skipped otherwise.
    testsupport::ScratchServer server(db::Backend::Postgres);
    if (!server.unavailableReason().isEmpty())
        GTEST_SKIP() << server.unavailableReason().toStdString();
    db::ConnectionParams p = server.params();
    p.password += QStringLiteral("x");
    try {
        db::Connection::open(p);
        FAIL() << "logged in with a wrong password";
    } catch (const db::DbError& e) {
        EXPECT_EQ(e.kind(), db::ErrorKind::LoginFailed);
    }
}

TEST(ServerText, ChoosesTheBackend)
{
    struct Case {
        const char* text;
        db::Backend backend;
        const char* hostOrFolder;
        int port;
    };
    // "(local)" and an empty text mean SQLite in the given default folder, and a path means SQLite
    // there with its trailing '/' dropped. Anything else is a Postgres host, with default port
    // 5432.
    const Case cases[] = {{"(local)", db::Backend::Sqlite, "/home/u/data", 5432},
                          {"", db::Backend::Sqlite, "/home/u/data", 5432},
                          {"/srv/brex/", db::Backend::Sqlite, "/srv/brex", 5432},
                          {"dbserver", db::Backend::Postgres, "dbserver", 5432},
                          {"dbserver:6543", db::Backend::Postgres, "dbserver", 6543}};
    for (const Case& c : cases) {
        const auto p = db::ConnectionParams::fromServerText(
            QString::fromUtf8(c.text), QStringLiteral(" sa "), QStringLiteral("pw"),
            QStringLiteral("/home/u/data"));
        EXPECT_EQ(p.backend, c.backend) << c.text;
        EXPECT_EQ(c.backend == db::Backend::Sqlite ? p.folder : p.host,
                  QString::fromUtf8(c.hostOrFolder))
            << c.text;
        EXPECT_EQ(p.port, c.port) << c.text;
        // The user name is trimmed of surrounding spaces.
        EXPECT_EQ(p.user, QStringLiteral("sa"));
    }
}

// The server's address as a URL reads it: brackets keep an IPv6 address apart from its port;
// what is no host and port stays whole, so that the login reports it as typed.
TEST(ServerText, HostAndPortForms)
{
    struct Case {
        const char* text;
        const char* host;
        int port;
        const char* written; // serverText(), which the demo creation passes on
        bool keptAsTyped;    // no host and port: the connection will name it as typed
    };
    // Spaces around the text are trimmed, and an empty port takes the default. Port 0, 70000, a
    // non-digit port, '@' or an inner space keep the whole text as the host.
    const Case cases[] = {
        {"dbserver", "dbserver", 5432, "dbserver:5432", false},
        {" dbserver:6543 ", "dbserver", 6543, "dbserver:6543", false},
        {"dbserver:", "dbserver", 5432, "dbserver:5432", false},
        {"10.0.0.5:5433", "10.0.0.5", 5433, "10.0.0.5:5433", false},
        {"db_server.example", "db_server.example", 5432, "db_server.example:5432", false},
        {"[::1]:5432", "::1", 5432, "[::1]:5432", false},
        {"[::1]:6000", "::1", 6000, "[::1]:6000", false},
        {"[fe80::1:2]", "fe80::1:2", 5432, "[fe80::1:2]:5432", false},
        // Without brackets an IPv6 address has no room for a port: every colon is its own.
        {"::1", "::1", 5432, "[::1]:5432", false},
        {"fe80::1:5433", "fe80::1:5433", 5432, "[fe80::1:5433]:5432", false},
        {"[::1", "[::1", 5432, "[::1:5432", true},
        {"dbserver:abc", "dbserver:abc", 5432, "dbserver:abc:5432", true},
        {"dbserver:70000", "dbserver:70000", 5432, "dbserver:70000:5432", true},
        {"dbserver:0", "dbserver:0", 5432, "dbserver:0:5432", true},
        {"brex@dbserver", "brex@dbserver", 5432, "brex@dbserver:5432", true},
        {"db server", "db server", 5432, "db server:5432", true},
    };
    for (const Case& c : cases) {
        const auto p = db::ConnectionParams::fromServerText(QString::fromUtf8(c.text), QString(),
                                                            QString(), QString());
        EXPECT_EQ(p.backend, db::Backend::Postgres) << c.text;
        EXPECT_EQ(p.host, QString::fromUtf8(c.host)) << c.text;
        EXPECT_EQ(p.port, c.port) << c.text;
        EXPECT_EQ(p.serverText(), QString::fromUtf8(c.written)) << c.text;
        // Only the parsed forms are read back, so forms kept as typed are skipped here.
        if (c.keptAsTyped)
            continue;
        // What serverText() writes reads back as the same server.
        const auto again =
            db::ConnectionParams::fromServerText(p.serverText(), QString(), QString(), QString());
        EXPECT_EQ(again.host, p.host) << c.text;
        EXPECT_EQ(again.port, p.port) << c.text;
    }
}

} // namespace
