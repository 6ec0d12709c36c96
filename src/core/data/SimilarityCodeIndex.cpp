#include "data/SimilarityCodeIndex.h"

#include "data/EmbeddedTextIndex.h"
#include "db/Connection.h"
#include "db/SqlText.h"

namespace data
{
namespace
{

const QString ServerIndex = QStringLiteral("ix_vse_wer_codes");
// The codes of a grade as an array, folded to lower case as the server compares text, so that
// a code matches whatever the case of its letters, as on the embedded store. The server's index
// is made over this very expression.
const QString ServerCodes = QStringLiteral("string_to_array(lower(%1wer), chr(7))");

// An index of an older program over the codes as they were written, which cannot serve the
// folded expression.
bool isOfFoldedCodes(db::Connection& c)
{
    const auto rows = c.rows(QStringLiteral("SELECT indexdef FROM pg_indexes WHERE indexname = ?"),
                             {ServerIndex});
    return !rows.empty() && rows[0][0].toString().contains(QStringLiteral("lower("));
}

void ensureOnServer(db::Connection& c)
{
    if (isOfFoldedCodes(c))
        return;
    // Asked beforehand, so a refusal never breaks the caller's transaction: an index belongs
    // to the owner of the grades.
    if (!c.scalar(QStringLiteral("SELECT pg_has_role((SELECT relowner FROM pg_class WHERE "
                                 "oid = 'vse'::regclass), 'MEMBER')"))
             .toBool())
        return;
    c.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(ServerIndex));
    c.execute(QStringLiteral("CREATE INDEX %1 ON vse USING gin ((%2))")
                  .arg(ServerIndex, ServerCodes.arg(QString())));
}

// The full-text words of a code: the tokenizer splits at anything that is no letter or digit
// and folds case and accents, so a code reads as the phrase of its pieces. A code without any
// letter or digit has no words, and the index cannot find it.
bool hasWords(const QString& code)
{
    for (const QChar c : code)
        if (c.isLetterOrNumber())
            return true;
    return false;
}

QString phrase(QString code)
{
    return QLatin1Char('"') + code.replace(QLatin1Char('"'), QStringLiteral("\"\"")) +
           QLatin1Char('"');
}

} // namespace

QString similarityCodeServerIndexName()
{
    return ServerIndex;
}

QString similarityCodeTableName()
{
    return QStringLiteral("vse_wer_codes");
}

void ensureSimilarityCodeIndex(db::Connection& connection)
{
    if (connection.backend() == db::Backend::Sqlite)
        ensureEmbeddedTextIndex(connection, {similarityCodeTableName(), QStringLiteral("wer"),
                                             QStringLiteral("'unicode61'")});
    else
        ensureOnServer(connection);
}

QString similarityCodeFilter(db::Backend backend, const QStringList& codes)
{
    if (codes.isEmpty())
        return {};
    if (backend == db::Backend::Postgres) {
        QStringList literals;
        for (const QString& code : codes)
            literals << QStringLiteral("lower(") + sql::quoteLiteral(code) + QLatin1Char(')');
        return ServerCodes.arg(QStringLiteral("vse.")) + QStringLiteral(" && ARRAY[") +
               literals.join(QLatin1Char(',')) + QStringLiteral("]::text[]");
    }
    QStringList phrases;
    for (const QString& code : codes) {
        if (!hasWords(code))
            return {};
        phrases << phrase(code);
    }
    return QStringLiteral("vse.key_int IN (SELECT rowid FROM %1 WHERE %1 MATCH %2)")
        .arg(similarityCodeTableName(), sql::quoteLiteral(phrases.join(QStringLiteral(" OR "))));
}

} // namespace data
