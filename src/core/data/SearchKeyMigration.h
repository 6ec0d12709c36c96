#pragma once

namespace db
{
class Connection;
}

namespace data
{

enum class DatabaseKind;

// A database built before the stored search keys has no vse.znac_s and no vse_normy, and every
// search would fail on it. They are added and filled once, from the designations and standards
// the database holds, with the indexes the searches read; a database that has them is left as
// it is. Any index of the data tables the database lacks is made too. True when keys were added.
bool ensureSearchKeys(db::Connection& connection, DatabaseKind kind);

} // namespace data
