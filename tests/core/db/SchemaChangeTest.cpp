// Another program on the same embedded folder creates and drops its working tables while this
// one searches through a full-text table. The full-text table is connected while the search is
// prepared and reads its own records then; a schema changed in between must not fail the search.

#include "db/Connection.h"
#include "db/sqlite/SqliteConnection.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{

// The other program: a connection of its own that changes the schema each time the full-text
// table of the searching connection is connected, a given number of times. It acts from the
// tokenizer's creation, which comes in the midst of connecting, just before the table's own
// records are read: exactly where a neighbour's change does harm.
struct Neighbour {
    sqlite3* db = nullptr;
    int changesLeft = 0;
    int tables = 0;
    fts5_tokenizer plain{};
    void* plainContext = nullptr;
};
Neighbour* neighbour = nullptr;

int createTokenizer(void*, const char** options, int count, Fts5Tokenizer** out)
{
    if (neighbour->changesLeft > 0) {
        --neighbour->changesLeft;
        const QByteArray statement =
            QStringLiteral("CREATE TABLE pracovni%1 (x INTEGER)").arg(++neighbour->tables).toUtf8();
        sqlite3_exec(neighbour->db, statement.constData(), nullptr, nullptr, nullptr);
    }
    return neighbour->plain.xCreate(neighbour->plainContext, options, count, out);
}

void deleteTokenizer(Fts5Tokenizer* tokenizer)
{
    neighbour->plain.xDelete(tokenizer);
}

int tokenize(Fts5Tokenizer* tokenizer, void* context, int flags, const char* text, int size,
             int (*onToken)(void*, int, const char*, int, int, int))
{
    return neighbour->plain.xTokenize(tokenizer, context, flags, text, size, onToken);
}

// Offers the tokenizer "neighbourly" (the plain one, plus the neighbour's change) on every
// connection opened while the test runs.
int registerTokenizer(sqlite3* db, const char**, const void*)
{
    fts5_api* api = nullptr;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &statement, nullptr) != SQLITE_OK)
        return SQLITE_ERROR;
    sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
    sqlite3_step(statement);
    sqlite3_finalize(statement);
    if (!api)
        return SQLITE_ERROR;
    api->xFindTokenizer(api, "unicode61", &neighbour->plainContext, &neighbour->plain);
    fts5_tokenizer neighbourly{createTokenizer, deleteTokenizer, tokenize};
    return api->xCreateTokenizer(api, "neighbourly", nullptr, &neighbourly, nullptr);
}

class SchemaChangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        neighbour = &other;
        sqlite3_auto_extension(reinterpret_cast<void (*)()>(registerTokenizer));
        params.backend = db::Backend::Sqlite;
        params.folder = folder.path();
        params.database = QStringLiteral("BREX32_Z");
        params.createIfMissing = true;
        auto setUp = db::Connection::open(params);
        setUp->execute(
            QStringLiteral("CREATE TABLE vse (key_int INTEGER PRIMARY KEY, wer TEXT);"
                           "INSERT INTO vse VALUES (1, 'A1'), (2, 'B2'), (3, 'A1');"
                           "CREATE VIRTUAL TABLE vse_wer_codes USING fts5(wer, content='vse', "
                           "content_rowid='key_int', tokenize='neighbourly');"
                           "INSERT INTO vse_wer_codes (vse_wer_codes) VALUES ('rebuild')"));
        const QByteArray file = db::SqliteConnection::filePathFor(params).toUtf8();
        ASSERT_EQ(sqlite3_open(file.constData(), &other.db), SQLITE_OK);
        sqlite3_busy_timeout(other.db, 5000);
    }
    void TearDown() override
    {
        sqlite3_close(other.db);
        sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(registerTokenizer));
        neighbour = nullptr;
    }

    QTemporaryDir folder;
    db::ConnectionParams params;
    Neighbour other;
};

// The grades whose code is A1, read through the full-text table.
std::vector<db::Connection::Row> gradesWithCodeA1(db::Connection& connection)
{
    return connection.rows(QStringLiteral(
        "SELECT key_int FROM vse WHERE key_int IN (SELECT rowid FROM vse_wer_codes WHERE "
        "vse_wer_codes MATCH '\"A1\"') ORDER BY key_int"));
}

void expectGrades1And3(const std::vector<db::Connection::Row>& found)
{
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0][0].toInt(), 1);
    EXPECT_EQ(found[1][0].toInt(), 3);
}

// The first search of a connection connects the table while it is prepared.
TEST_F(SchemaChangeTest, ASearchPreparedWhileTheNeighbourChangesTheSchemaGoesThrough)
{
    auto ours = db::Connection::open(params);
    // More changes in a row than SQLite itself retries for, fewer than a real neighbour could
    // ever make while one statement is prepared.
    other.changesLeft = 4;
    expectGrades1And3(gradesWithCodeA1(*ours));
    EXPECT_EQ(other.changesLeft, 0) << "the neighbour never got to change the schema";
}

// A later search is prepared on the schema it knows; its first step finds the schema changed,
// SQLite prepares it again inside the step and connects the table anew.
TEST_F(SchemaChangeTest, ASearchWhoseFirstStepFindsTheSchemaChangedGoesThrough)
{
    auto ours = db::Connection::open(params);
    expectGrades1And3(gradesWithCodeA1(*ours));
    ASSERT_EQ(
        sqlite3_exec(other.db, "CREATE TABLE pracovni0 (x INTEGER)", nullptr, nullptr, nullptr),
        SQLITE_OK);
    other.changesLeft = 4;
    expectGrades1And3(gradesWithCodeA1(*ours));
    EXPECT_EQ(other.changesLeft, 0) << "the neighbour never got to change the schema";
}

} // namespace
