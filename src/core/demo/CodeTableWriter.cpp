/*
 * Writes one code table through a TableWriter: a key column, then one text column per language
 * prefix. Each CodeText becomes one row whose key and texts fill those columns in order.
 */
#include "demo/CodeTableWriter.h"

#include "demo/TableWriter.h"

namespace demo
{

void writeCodeTable(db::Connection& connection, const QString& table, const QString& keyColumn,
                    KeyType keyType, const QString& textColumn, const std::vector<CodeText>& rows)
{
    QStringList columns = {keyColumn};
    for (const QString& prefix : languagePrefixes())
        columns << prefix + textColumn;
    TableWriter writer(connection, table, columns);
    for (const CodeText& row : rows) {
        // Integer keys go through toInt, so the code "12" is stored as 12.
        QVariantList values = {keyType == KeyType::Integer ? QVariant(row.code.toInt())
                                                           : QVariant(row.code)};
        for (const QString& text : row.texts)
            values << text;
        writer.add(values);
    }
    writer.finish();
}

} // namespace demo
