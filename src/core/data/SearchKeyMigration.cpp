/*
 * Adds the stored search keys to a database that lacks them. When vse.znac_s is missing, it adds
 * the column and empties or creates vse_normy. It then fills both from every grade in key order
 * and creates the three key indexes. In both cases the trigram, similarity and data indexes are
 * ensured. Table and index statements are picked by name from the schema's own lists.
 */
#include "data/SearchKeyMigration.h"

#include "data/DataSchema.h"
#include "data/SearchKeys.h"
#include "data/SimilarityCodeIndex.h"
#include "data/TrigramIndex.h"
#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "db/Dialect.h"

#include <limits>

namespace data
{
namespace
{

// Grades are read in slices by key so that the updates never run inside an open read.
constexpr int SliceSize = 5000;

bool hasDesignationKeys(db::Connection& c)
{
    try {
        // Returns no rows but fails when znac_s is missing; any DbError is taken as the column
        // being absent.
        c.execute(QStringLiteral("SELECT znac_s FROM vse WHERE 1 = 0"));
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

// The schema's own statements of what the keys need, so the shapes cannot drift apart.
QStringList statementsNaming(const QStringList& statements, const QStringList& words)
{
    QStringList out;
    for (const QString& statement : statements) {
        for (const QString& word : words) {
            // A plain substring test, so the trailing space in a word like "TABLE vse_normy "
            // keeps longer names from matching; a statement naming several words is taken once.
            if (statement.contains(word)) {
                out << statement;
                break;
            }
        }
    }
    return out;
}

void fillKeys(db::Connection& c)
{
    // Starting below every key, each pass reads the next SliceSize grades above the last key
    // written: with 12000 grades the slices hold 5000, 5000 and 2000, and a fourth, empty read
    // ends the loop.
    int after = std::numeric_limits<int>::min();
    for (;;) {
        const auto rows = c.rows(QStringLiteral("SELECT key_int, znac, norma_hl FROM vse WHERE "
                                                "key_int > ? ORDER BY key_int LIMIT %1")
                                     .arg(SliceSize),
                                 {after});
        if (rows.empty())
            return;
        // The transaction opens only after the slice has been read in full; earlier slices stay
        // committed whatever happens to this one.
        db::Transaction slice(c);
        for (const auto& row : rows) {
            const int key = row[0].toInt();
            c.execute(QStringLiteral("UPDATE vse SET znac_s = ? WHERE key_int = ?"),
                      {searchKey(row[1].toString()), key});
            // One vse_normy row per standard in norma_hl; a standard without a number gets NULL in
            // cislo_s.
            for (const StandardKey& standard : standardKeys(row[2].toString()))
                c.execute(QStringLiteral("INSERT INTO vse_normy (key_int, norma_s, cislo_s) "
                                         "VALUES (?, ?, ?)"),
                          {key, standard.standard,
                           standard.number.isEmpty() ? QVariant() : QVariant(standard.number)});
            after = key;
        }
        slice.commit();
    }
}

} // namespace

bool ensureSearchKeys(db::Connection& connection, DatabaseKind kind)
{
    if (hasDesignationKeys(connection)) {
        // A database keyed before the trigram and similarity indexes or a later index.
        ensureTrigramIndex(connection);
        ensureSimilarityCodeIndex(connection);
        ensureDataIndexes(connection, kind);
        // False: the keys were already there, and only the indexes were ensured.
        return false;
    }
    db::Connection& c = connection;
    c.execute(QStringLiteral("ALTER TABLE vse ADD COLUMN znac_s %1").arg(c.dialect().codeType()));
    // An existing vse_normy is emptied so the fill does not add its rows twice.
    if (db::Catalog(c).tableExists(QStringLiteral("vse_normy")))
        c.execute(QStringLiteral("DELETE FROM vse_normy"));
    else
        for (const QString& statement : statementsNaming(dataTableStatements(c.dialect(), kind),
                                                         {QStringLiteral("TABLE vse_normy ")}))
            c.execute(statement);
    fillKeys(c);
    for (const QString& statement :
         statementsNaming(dataIndexStatements(kind),
                          {QStringLiteral("ix_vse_znac_s "), QStringLiteral("ix_vse_normy_norma "),
                           QStringLiteral("ix_vse_normy_cislo ")}))
        c.execute(statement);
    ensureTrigramIndex(c);
    ensureSimilarityCodeIndex(c);
    ensureDataIndexes(c, kind);
    return true;
}

} // namespace data
