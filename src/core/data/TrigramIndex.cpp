#include "data/TrigramIndex.h"

#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/DbError.h"

namespace data
{
namespace
{

const QString ServerIndex = QStringLiteral("ix_vse_znac_s_trgm");

void makeEmbedded(db::Connection& c, const QString& table)
{
    c.execute(QStringLiteral("CREATE VIRTUAL TABLE %1 USING fts5(znac_s, content='vse', "
                             "content_rowid='key_int', tokenize='trigram')")
                  .arg(table));
    // The table holds only the index: the triggers keep it in step with the grades.
    c.execute(QStringLiteral("CREATE TRIGGER %1_ins AFTER INSERT ON vse BEGIN INSERT INTO %1 "
                             "(rowid, znac_s) VALUES (new.key_int, new.znac_s); END")
                  .arg(table));
    c.execute(QStringLiteral("CREATE TRIGGER %1_del AFTER DELETE ON vse BEGIN INSERT INTO %1 "
                             "(%1, rowid, znac_s) VALUES ('delete', old.key_int, old.znac_s); END")
                  .arg(table));
    c.execute(QStringLiteral("CREATE TRIGGER %1_upd AFTER UPDATE OF key_int, znac_s ON vse BEGIN "
                             "INSERT INTO %1 (%1, rowid, znac_s) VALUES ('delete', old.key_int, "
                             "old.znac_s); INSERT INTO %1 (rowid, znac_s) VALUES (new.key_int, "
                             "new.znac_s); END")
                  .arg(table));
    c.execute(QStringLiteral("INSERT INTO %1 (%1) VALUES ('rebuild')").arg(table));
}

void ensureEmbedded(db::Connection& c)
{
    // The search reads the keys the trigram index gives through the index of grade keys, by
    // name; a database that lost it gets it back rather than failing every such search.
    if (c.rows(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'index' AND name = ?"),
               {gradeKeyIndexName()})
            .empty())
        c.execute(QStringLiteral("CREATE INDEX %1 ON vse (key_int)").arg(gradeKeyIndexName()));
    const QString table = trigramTableName();
    if (db::Catalog(c).tableExists(table))
        return;
    // All or nothing, inside the caller's transaction or on its own: a table without its
    // triggers would go stale unnoticed.
    c.execute(QStringLiteral("SAVEPOINT trigram_index"));
    try {
        makeEmbedded(c, table);
    } catch (...) {
        c.execute(QStringLiteral("ROLLBACK TO trigram_index"));
        c.execute(QStringLiteral("RELEASE trigram_index"));
        throw;
    }
    c.execute(QStringLiteral("RELEASE trigram_index"));
}

// Whether this login may make the index: the extension is there or may be created here, and
// the grades are this login's (an index belongs to the table's owner). Asked beforehand, so a
// refusal never breaks the caller's transaction.
bool mayMakeServerIndex(db::Connection& c)
{
    const QVariant allowed = c.scalar(QStringLiteral(
        "SELECT (EXISTS (SELECT 1 FROM pg_extension WHERE extname = 'pg_trgm') OR "
        "EXISTS (SELECT 1 FROM pg_available_extension_versions WHERE name = 'pg_trgm' AND "
        "(trusted AND has_database_privilege(current_database(), 'CREATE') OR "
        "(SELECT rolsuper FROM pg_roles WHERE rolname = current_user)))) AND "
        "pg_has_role((SELECT relowner FROM pg_class WHERE oid = 'vse'::regclass), 'MEMBER')"));
    return allowed.toBool();
}

void ensureOnServer(db::Connection& c)
{
    if (!c.rows(QStringLiteral("SELECT 1 FROM pg_indexes WHERE indexname = ?"), {ServerIndex})
             .empty())
        return;
    // Where the server does not offer the extension, the searches stay correct and read every
    // grade for a pattern without a fixed beginning.
    if (!mayMakeServerIndex(c))
        return;
    c.execute(QStringLiteral("CREATE EXTENSION IF NOT EXISTS pg_trgm"));
    c.execute(
        QStringLiteral("CREATE INDEX %1 ON vse USING gin (znac_s gin_trgm_ops)").arg(ServerIndex));
}

} // namespace

QString gradeKeyIndexName()
{
    return QStringLiteral("ix_vse_key");
}

QString trigramTableName()
{
    return QStringLiteral("vse_znac_tri");
}

void ensureTrigramIndex(db::Connection& connection)
{
    if (connection.backend() == db::Backend::Sqlite)
        ensureEmbedded(connection);
    else
        ensureOnServer(connection);
}

} // namespace data
