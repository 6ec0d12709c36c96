#include "data/EmbeddedTextIndex.h"

#include "data/TrigramIndex.h"
#include "db/Catalog.h"
#include "db/Connection.h"

namespace data
{
namespace
{

void make(db::Connection& c, const EmbeddedTextIndex& index)
{
    const auto statement = [&index](const char* text) {
        return QString::fromLatin1(text).arg(index.table, index.column);
    };
    c.execute(statement("CREATE VIRTUAL TABLE %1 USING fts5(%2, content='vse', "
                        "content_rowid='key_int', tokenize=") +
              index.tokenize + QLatin1Char(')'));
    c.execute(statement("CREATE TRIGGER %1_ins AFTER INSERT ON vse BEGIN INSERT INTO %1 "
                        "(rowid, %2) VALUES (new.key_int, new.%2); END"));
    c.execute(statement("CREATE TRIGGER %1_del AFTER DELETE ON vse BEGIN INSERT INTO %1 "
                        "(%1, rowid, %2) VALUES ('delete', old.key_int, old.%2); END"));
    c.execute(statement("CREATE TRIGGER %1_upd AFTER UPDATE OF key_int, %2 ON vse BEGIN "
                        "INSERT INTO %1 (%1, rowid, %2) VALUES ('delete', old.key_int, old.%2); "
                        "INSERT INTO %1 (rowid, %2) VALUES (new.key_int, new.%2); END"));
    c.execute(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(index.table));
}

} // namespace

void ensureEmbeddedTextIndex(db::Connection& c, const EmbeddedTextIndex& index)
{
    // The searches read the keys the index gives through the index of grade keys, by name; a
    // database that lost it gets it back rather than failing every such search.
    if (c.rows(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
               {gradeKeyIndexName()})
            .empty())
        c.execute(QStringLiteral("CREATE INDEX %1 ON vse (key_int)").arg(gradeKeyIndexName()));
    if (db::Catalog(c).tableExists(index.table))
        return;
    // All or nothing, inside the caller's transaction or on its own: a table without its
    // triggers would go stale unnoticed.
    c.execute(QStringLiteral("SAVEPOINT text_index"));
    try {
        make(c, index);
    } catch (...) {
        c.execute(QStringLiteral("ROLLBACK TO text_index"));
        c.execute(QStringLiteral("RELEASE text_index"));
        throw;
    }
    c.execute(QStringLiteral("RELEASE text_index"));
}

} // namespace data
