#pragma once

#include "db/ConnectionParams.h"

#include <QString>
#include <QStringList>

// The index of the grades' similarity codes (vse.wer: codes each closed by the character 7).
// The search for equivalents by similarity asks for every grade that shares a code with the
// source; without an index each source reads every grade of the database.
namespace db
{
class Connection;
}

namespace data
{

// The embedded store's full-text table over vse.wer (rowid = key_int).
QString similarityCodeTableName();
// The server's index of the similarity codes.
QString similarityCodeServerIndexName();

// Makes the index where it is missing: on the embedded store a full-text table whose words are
// the codes, kept in step by triggers; on the server an index of the codes as an array, made
// only when this login owns the grades (otherwise the search stays correct and reads them all).
void ensureSimilarityCodeIndex(db::Connection& connection);

// A condition on vse that the index serves and that keeps every grade sharing one of the codes
// (it may keep a few more: the exact test of the codes stays the caller's). Empty when the index
// cannot narrow the search for these codes.
QString similarityCodeFilter(db::Backend backend, const QStringList& codes);

} // namespace data
