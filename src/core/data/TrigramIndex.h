#pragma once

#include <QString>

namespace db
{
class Connection;
}

// The index of three-letter pieces of the stored designation keys (vse.znac_s). A pattern that
// starts with a wildcard ("*CrNi*") has no range of the keys to read; this index gives the
// grades whose key contains its fixed runs, so such a search grows with the grades it finds,
// not with the database.
namespace data
{

// The embedded store's full-text table over vse.znac_s (rowid = key_int).
QString trigramTableName();

// The server's index of three-letter pieces.
QString trigramServerIndexName();

// The index of vse.key_int, through which the embedded store reads the grades the trigram index
// names.
QString gradeKeyIndexName();

// Makes the index where it is missing. The embedded store's table follows every change of vse
// through triggers. On the server it needs the extension pg_trgm; where the server does not
// offer it (or the user may not create it), the searches stay correct and read every grade.
void ensureTrigramIndex(db::Connection& connection);

} // namespace data
