// Results ordered by country and key are read by key: a large one shows its first block at once
// and counts its rows behind it; every block, read in any order, holds the rows a plain read of
// the statement gives.
#include "db/KeysetResultSet.h"
#include "db/Dialect.h"
#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <atomic>

using testsupport::BothBackends;

namespace
{

// More than a result counts at once.
constexpr int Grades = db::KeysetResultSet::CountedAtOnce + 2345;
constexpr int Block = 256;

class KeysetResultSetTest : public BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        const auto& d = connection->dialect();
        connection->execute(QStringLiteral("CREATE TABLE vse (zeme %1, key_int %2, znacka %3)")
                                .arg(d.codeType(), d.integerType(), d.textType()));
        connection->execute(QStringLiteral("CREATE INDEX ix_vse_zeme ON vse (zeme, key_int)"));
    }
    // Grades 1..count in three countries, each country's keys interleaved with the others'.
    void addGrades(int count, int firstKey = 1)
    {
        connection->execute(
            QStringLiteral("INSERT INTO vse (zeme, key_int, znacka) WITH RECURSIVE n(k) AS "
                           "(SELECT %1 UNION ALL SELECT k + 1 FROM n WHERE k < %2) SELECT CASE k "
                           "% 3 WHEN 0 THEN 'AUT' WHEN 1 THEN 'CZE' ELSE 'DEU' END, k, 'G' || k "
                           "FROM n")
                .arg(firstKey)
                .arg(firstKey + count - 1));
    }
    std::vector<db::Connection::Row> plainRead(const QString& statement)
    {
        std::vector<db::Connection::Row> rows;
        connection->forEachRow(statement, [&](const db::Connection::Row& r) { rows.push_back(r); });
        return rows;
    }
    static db::Connection::Row rowOf(db::ResultSet& rs, int row)
    {
        db::Connection::Row values;
        for (int column = 0; column < rs.columnCount(); ++column)
            values.push_back(rs.value(row, column));
        return values;
    }
};

TEST_P(KeysetResultSetTest, LargeResultShowsItsFirstBlockAndCountsBehindIt)
{
    addGrades(Grades);
    const QStringList orders = {QStringLiteral("zeme,key_int"),
                                QStringLiteral("zeme, key_int DESC"),
                                QStringLiteral("key_int DESC")};
    for (const QString& order : orders) {
        SCOPED_TRACE(order.toStdString());
        const QString statement =
            QStringLiteral("SELECT zeme, key_int, znacka FROM vse ORDER BY ") + order;
        const auto expected = plainRead(statement);
        auto rs = connection->openResult(statement, Block);
        EXPECT_GE(rs->knownRowCount(), Block);
        EXPECT_EQ(rowOf(*rs, 0), expected.front());
        std::atomic<int> told = 0;
        const bool listening = rs->setCountListener([&] { ++told; });
        EXPECT_EQ(rs->rowCount(), Grades);
        EXPECT_EQ(told.load(), listening ? 1 : 0);
        EXPECT_EQ(rs->knownRowCount(), Grades);

        // The last row first, then a row in the middle, then every row from the start.
        EXPECT_EQ(rowOf(*rs, Grades - 1), expected.back());
        EXPECT_EQ(rowOf(*rs, Grades / 2), expected[Grades / 2]);
        EXPECT_FALSE(rs->hasRow(Grades));
        EXPECT_FALSE(rs->value(Grades, 0).isValid());
        for (int row = 0; row < Grades; ++row)
            ASSERT_EQ(rowOf(*rs, row), expected[static_cast<size_t>(row)]) << "row " << row;
    }
}

TEST_P(KeysetResultSetTest, FindsARowByItsCountryAndKey)
{
    addGrades(Grades);
    for (const QString& order :
         {QStringLiteral("zeme,key_int"), QStringLiteral("zeme,key_int DESC")}) {
        SCOPED_TRACE(order.toStdString());
        const QString statement = QStringLiteral("SELECT * FROM vse ORDER BY ") + order;
        const auto expected = plainRead(statement);
        auto rs = connection->openResult(statement, Block);
        const QStringList columns = {QStringLiteral("zeme"), QStringLiteral("key_int")};
        for (const size_t row :
             {size_t(0), size_t(Block - 1), size_t(Block), size_t(7777), expected.size() - 1}) {
            const auto found = rs->rowOfOrderKey(columns, {expected[row][0], expected[row][1]});
            ASSERT_TRUE(found.has_value());
            EXPECT_EQ(*found, static_cast<int>(row));
        }
        EXPECT_EQ(rs->rowOfOrderKey(columns, {QStringLiteral("CZE"), 3}), -1); // a key of AUT
        EXPECT_EQ(rs->rowOfOrderKey(columns, {QStringLiteral("ZZZ"), 1}), -1);
        // Not the columns the result is ordered by: the caller reads the rows instead.
        EXPECT_FALSE(rs->rowOfOrderKey({QStringLiteral("key_int")}, {3}).has_value());
    }
}

// Rows the order cannot tell apart are read by their position, so none is skipped.
TEST_P(KeysetResultSetTest, RepeatedKeysAreReadByPosition)
{
    addGrades(Grades);
    addGrades(Block, 1);
    const QString statement = QStringLiteral("SELECT zeme, key_int FROM vse ORDER BY zeme,key_int");
    auto expected = plainRead(statement);
    auto rs = connection->openResult(statement, Block);
    ASSERT_EQ(rs->rowCount(), Grades + Block);
    std::vector<db::Connection::Row> read;
    for (int row = 0; rs->hasRow(row); ++row)
        read.push_back(rowOf(*rs, row));
    EXPECT_EQ(read, expected);
    EXPECT_FALSE(rs->rowOfOrderKey({QStringLiteral("zeme"), QStringLiteral("key_int")},
                                   {QStringLiteral("CZE"), 1})
                     .has_value());
}

// Another connection would not see what the transaction changed: the result is counted and
// read on its own connection.
TEST_P(KeysetResultSetTest, InsideATransactionTheResultSeesItsChanges)
{
    addGrades(Grades);
    db::Transaction transaction(*connection);
    connection->execute(QStringLiteral("DELETE FROM vse WHERE zeme = 'AUT'"));
    const QString statement = QStringLiteral("SELECT * FROM vse ORDER BY zeme,key_int");
    const auto expected = plainRead(statement);
    auto rs = connection->openResult(statement, Block);
    EXPECT_EQ(rs->rowCount(), static_cast<int>(expected.size()));
    EXPECT_EQ(rowOf(*rs, rs->rowCount() - 1), expected.back());
    EXPECT_EQ(rowOf(*rs, 5000), expected[5000]);
    EXPECT_EQ(rs->value(0, 0).toString(), QStringLiteral("CZE"));
}

TEST_P(KeysetResultSetTest, ClosingWhileCountingStopsTheCount)
{
    addGrades(Grades);
    for (int i = 0; i < 5; ++i) {
        auto rs = connection->openResult(QStringLiteral("SELECT * FROM vse ORDER BY zeme,key_int"),
                                         Block);
        EXPECT_EQ(rs->value(0, 1).toInt(), 3);
    }
    // The table is free again: nothing still reads it.
    connection->execute(QStringLiteral("DROP TABLE vse"));
}

// A statement in no order of its columns is counted at once, as before.
TEST_P(KeysetResultSetTest, OtherStatementsAreCountedAtOnce)
{
    addGrades(Grades);
    for (const char* sql :
         {"SELECT zeme, key_int FROM vse", "SELECT znacka FROM vse ORDER BY key_int",
          "SELECT zeme, key_int FROM vse ORDER BY 1, 2",
          "SELECT zeme, key_int FROM vse ORDER BY vse.key_int"}) {
        auto rs = connection->openResult(QString::fromLatin1(sql), Block);
        EXPECT_TRUE(rs->countKnown()) << sql;
        EXPECT_EQ(rs->rowCount(), Grades) << sql;
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(KeysetResultSetTest);

} // namespace
