#pragma once

#include <QString>

namespace db
{
class Connection;
}

namespace testsupport
{

// Every table's name, row count and a digest of its rows, sorted: equal for equal contents.
// The program's presence table, the update marker and the embedded store's own tables are left
// out: they tell who is connected, not what the data are.
QString databaseDigest(db::Connection& c);

} // namespace testsupport
