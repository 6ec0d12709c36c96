#include "data/TrigramIndex.h"

#include "data/EmbeddedTextIndex.h"
#include "db/Connection.h"
#include "db/DbError.h"

namespace data
{
namespace
{

const QString ServerIndex = QStringLiteral("ix_vse_znac_s_trgm");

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

QString trigramServerIndexName()
{
    return ServerIndex;
}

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
        ensureEmbeddedTextIndex(connection, {trigramTableName(), QStringLiteral("znac_s"),
                                             QStringLiteral("'trigram'")});
    else
        ensureOnServer(connection);
}

} // namespace data
