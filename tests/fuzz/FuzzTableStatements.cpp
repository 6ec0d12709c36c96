// The table and index statements of a package, line by line, translated for both backends.
// The lines are taken as the loader takes them: trimmed, blank ones passed over, the table
// statements first and then the index statements, and nothing after the first line refused.
// Trying every line as both kinds threw twice for each line that was neither, and under the
// sanitizers a throw costs more than parsing the line: inputs of thousands of blank lines held
// the target to a few hundred inputs a second on lines no package ever gets parsed.
#include "FuzzInput.h"

#include "db/ConnectionParams.h"
#include "db/Dialect.h"
#include "update/TableStatements.h"
#include "update/UpdateRefused.h"

#include <QStringList>

#include <cstdlib>

namespace
{

// Reads as a table, writes it for both backends and back: the line it is written back as reads
// the same. False when the line is no table statement.
bool readTable(const QString& line, std::vector<update::PackageTable>& tables)
{
    try {
        const update::PackageTable table = update::parseCreateTable(line);
        for (const db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres})
            update::createTableSql(table, db::Dialect::forBackend(backend));
        const QString written = update::packageTableLine(table);
        if (update::packageTableLine(update::parseCreateTable(written)) != written)
            std::abort();
        tables.push_back(table);
        return true;
    } catch (const update::UpdateRefused&) {
        return false;
    }
}

bool readIndex(const QString& line, const std::vector<update::PackageTable>& tables)
{
    try {
        const update::PackageIndex index = update::parseCreateIndex(line, tables);
        update::createIndexSql(index);
        const QString written = update::packageIndexLine(index);
        if (update::packageIndexLine(update::parseCreateIndex(written, tables)) != written)
            std::abort();
        return true;
    } catch (const update::UpdateRefused&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<update::PackageTable> tables;
    bool indexes = false;
    for (const QString& each :
         QString::fromUtf8(fuzz::bytes(data, size)).split(QLatin1Char('\n'))) {
        const QString line = each.trimmed();
        if (line.isEmpty())
            continue;
        if (!indexes && readTable(line, tables))
            continue;
        indexes = true;
        if (!readIndex(line, tables))
            break;
    }
    return 0;
}
