#pragma once

#include "demo/DemoFacts.h"

namespace db
{
class Connection;
}

namespace demo
{

enum class KeyType { Text, Integer };

// A code table: the key column and one text column per language (textColumn, sk_textColumn,
// aj_textColumn, nj_textColumn).
void writeCodeTable(db::Connection& connection, const QString& table, const QString& keyColumn,
                    KeyType keyType, const QString& textColumn, const std::vector<CodeText>& rows);

} // namespace demo
