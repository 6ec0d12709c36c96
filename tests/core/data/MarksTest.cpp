/*
 * Tests record marking, which keeps each mark both as a row of oznacen, scoped by workstation id,
 * window number and table name, and as one byte per key in a marks file. SetUp creates the marks
 * table, a pracovni3x1 table with keys 5, 7, 9 and 40000, and a view pracovni3x1_2 holding the
 * keys below 10. It also opens a marks file in a temporary folder and records each statement sent.
 * The tests toggle single records and all records through MarkRecord and MarkAll, then read the
 * oznacen rows, the file bytes and the number of updates.
 */
#include "data/Marks.h"
#include "data/MarksFile.h"
#include "data/SystemSchema.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

namespace
{

class MarksTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Returns early when BothBackends::SetUp left no connection.
        if (!connection)
            return;
        data::schema::ensureMarksTable(*connection);
        connection->execute(
            QStringLiteral("CREATE TABLE pracovni3x1 (key_int integer, znacka varchar(30))"));
        // Key 40000 lies far beyond the others, so marking it makes the file grow to 40001 bytes.
        for (int k : {5, 7, 9, 40000})
            connection->execute(QStringLiteral("INSERT INTO pracovni3x1 VALUES (?, ?)"),
                                {k, QStringLiteral("G%1").arg(k)});
        // The view keeps keys 5, 7 and 9; marks made through it are expected under the base
        // table's name.
        connection->execute(QStringLiteral(
            "CREATE VIEW pracovni3x1_2 AS SELECT * FROM pracovni3x1 WHERE key_int < 10"));
        file = std::make_unique<data::MarksFile>(folder.filePath(QStringLiteral("ozn1.bin")));
        // Each statement the connection sends is appended to statements, which updatesSent counts.
        connection->setStatementObserver([this](const QString& sql) { statements << sql; });
    }
    void TearDown() override
    {
        // The marks file is released before the base teardown runs.
        file.reset();
        BothBackends::TearDown();
    }
    // (key_int, ozn) rows of one scope, ordered.
    QList<QPair<int, int>> markRows(const QString& user = QStringLiteral("3"), int window = 1)
    {
        QList<QPair<int, int>> out;
        for (const auto& r : connection->rows(
                 QStringLiteral("SELECT key_int, ozn FROM oznacen WHERE userid = ? "
                                "AND frm = ? AND nazevtab = 'pracovni3x1' ORDER BY key_int"),
                 {user, window}))
            out.append({r[0].toInt(), r[1].toInt()});
        return out;
    }
    QByteArray fileBytes()
    {
        // The byte at index k belongs to key k: 'A' means marked and 'N' unmarked, so a file
        // touched only at key 7 is 8 bytes long.
        QFile f(file->path());
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    int updatesSent() const
    {
        int n = 0;
        for (const QString& s : statements)
            n += s.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive) ? 1 : 0;
        return n;
    }

    QTemporaryDir folder;
    std::unique_ptr<data::MarksFile> file;
    QStringList statements;
    // Workstation "3", window 1, base table pracovni3x1; markRows reads these same values by
    // default.
    data::MarkScope scope{QStringLiteral("3"), 1, QStringLiteral("pracovni3x1")};
};

TEST_P(MarksTest, ToggleTwiceLeavesOneUnmarkedRowAndN)
{
    // MarkRecord returns the new state: true after marking and false after unmarking.
    EXPECT_TRUE(data::MarkRecord(*connection, *file, scope, 7));
    EXPECT_TRUE(file->isMarked(7));
    EXPECT_EQ(fileBytes().at(7), 'A');
    EXPECT_FALSE(data::MarkRecord(*connection, *file, scope, 7));
    // Unmarking keeps the row with ozn 0 instead of deleting it.
    EXPECT_EQ(markRows(), (QList<QPair<int, int>>{{7, 0}}));
    EXPECT_EQ(fileBytes().at(7), 'N');
    EXPECT_EQ(fileBytes().size(), 8);
}

TEST_P(MarksTest, HistoryViewMarksAreStoredUnderItsTable)
{
    const data::MarkScope viewScope{QStringLiteral("3"), 1, QStringLiteral("pracovni3x1_2")};
    EXPECT_TRUE(data::MarkRecord(*connection, *file, viewScope, 5));
    // Back on the base table the same record is still marked, and toggling it unmarks it.
    EXPECT_FALSE(data::MarkRecord(*connection, *file, scope, 5));
    EXPECT_EQ(markRows(), (QList<QPair<int, int>>{{5, 0}}));
}

TEST_P(MarksTest, MarkAllOverPartlyMarkedRowsLeavesOneRowEach)
{
    data::MarkRecord(*connection, *file, scope, 5);
    data::MarkRecord(*connection, *file, scope, 9);
    data::MarkRecord(*connection, *file, scope, 9); // marked then unmarked: row with ozn 0
    EXPECT_TRUE(data::MarkAll(*connection, *file, scope, true));
    // Key 9's existing row is reused, so each key has exactly one row; keys 7 and 40000, never
    // marked before, get rows too.
    EXPECT_EQ(markRows(), (QList<QPair<int, int>>{{5, 1}, {7, 1}, {9, 1}, {40000, 1}}));
    // The file grew past a key far beyond the old limits.
    EXPECT_TRUE(file->isMarked(40000));
    EXPECT_EQ(fileBytes().size(), 40001);
    EXPECT_EQ(fileBytes().count('A'), 4);

    EXPECT_FALSE(data::MarkAll(*connection, *file, scope, false));
    EXPECT_EQ(markRows(), (QList<QPair<int, int>>{{5, 0}, {7, 0}, {9, 0}, {40000, 0}}));
    EXPECT_EQ(fileBytes().count('A'), 0);
}

TEST_P(MarksTest, UnmarkAllWithoutMarksSendsNoUpdate)
{
    data::MarkRecord(*connection, *file, scope, 5);
    data::MarkRecord(*connection, *file, scope, 5);
    statements.clear();
    // After 5 is marked and unmarked, its only row already has ozn 0, so unmarking everything
    // changes nothing and sends no UPDATE. Clearing statements first means only MarkAll's
    // statements are counted.
    EXPECT_FALSE(data::MarkAll(*connection, *file, scope, false));
    EXPECT_EQ(updatesSent(), 0);
}

TEST_P(MarksTest, ScopesNeverMeet)
{
    const data::MarkScope otherWorkstation{QStringLiteral("4"), 1, QStringLiteral("pracovni3x1")};
    const data::MarkScope otherWindow{QStringLiteral("3"), 2, QStringLiteral("pracovni3x1")};
    // The other scopes use a separate file, so scope's file stays untouched by them.
    data::MarksFile otherFile(folder.filePath(QStringLiteral("ozn2.bin")));
    data::MarkRecord(*connection, otherFile, otherWorkstation, 5);
    data::MarkRecord(*connection, otherFile, otherWindow, 7);
    EXPECT_TRUE(data::MarkAll(*connection, *file, scope, true));
    EXPECT_FALSE(data::MarkAll(*connection, *file, scope, false));
    EXPECT_EQ(markRows(QStringLiteral("4"), 1), (QList<QPair<int, int>>{{5, 1}}));
    EXPECT_EQ(markRows(QStringLiteral("3"), 2), (QList<QPair<int, int>>{{7, 1}}));
    data::deleteWorkstationMarks(*connection, QStringLiteral("3"));
    // Deleting workstation "3" removes the rows of both of its windows, leaving only workstation
    // "4"'s row.
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen")).toInt(), 1);
}

TEST_P(MarksTest, MarkedTableHoldsTheMarkedRowsOnly)
{
    data::MarkRecord(*connection, *file, scope, 9);
    data::MarkRecord(*connection, *file, scope, 40000);
    data::MarkRecord(*connection, *file, scope, 7);
    // Key 7 is marked and then unmarked, which leaves keys 9 and 40000 marked.
    data::MarkRecord(*connection, *file, scope, 7);
    const auto selected = connection->rows(
        data::BuildMarkedTable(QStringLiteral("pracovni3x1.key_int"), scope, true) +
        QStringLiteral(" ORDER BY pracovni3x1.key_int"));
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0][0].toInt(), 9);
    // With false the statement is executed to build pracovni3x1_Ozn from the marked rows.
    connection->execute(data::BuildMarkedTable(
        QStringLiteral("pracovni3x1.key_int, pracovni3x1.znacka"), scope, false));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM pracovni3x1_Ozn")).toInt(),
              2);
    // Marks seen through a history view land in the base table's copy as well.
    const data::MarkScope viewScope{QStringLiteral("3"), 1, QStringLiteral("pracovni3x1_2")};
    // Through the view only key 9 is both marked and below 10, which gives one row.
    EXPECT_EQ(
        connection
            ->rows(data::BuildMarkedTable(QStringLiteral("pracovni3x1_2.key_int"), viewScope, true))
            .size(),
        1u);
}

// Runs each MarksTest case once for each backend.
BREX_INSTANTIATE_BOTH_BACKENDS(MarksTest);

} // namespace
