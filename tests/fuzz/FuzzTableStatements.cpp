// The table and index statements of a package, line by line, translated for both backends.
#include "FuzzInput.h"

#include "db/ConnectionParams.h"
#include "db/Dialect.h"
#include "update/TableStatements.h"
#include "update/UpdateRefused.h"

#include <QStringList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<update::PackageTable> tables;
    const QStringList lines = QString::fromUtf8(fuzz::bytes(data, size)).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        try {
            const update::PackageTable table = update::parseCreateTable(line);
            for (const db::Backend backend : {db::Backend::Sqlite, db::Backend::Postgres})
                update::createTableSql(table, db::Dialect::forBackend(backend));
            // What was accepted reads again from the line it is written back as.
            const QString written = update::packageTableLine(table);
            if (update::packageTableLine(update::parseCreateTable(written)) != written)
                std::abort();
            tables.push_back(table);
            continue;
        } catch (const update::UpdateRefused&) {
        }
        try {
            const update::PackageIndex index = update::parseCreateIndex(line, tables);
            update::createIndexSql(index);
            const QString written = update::packageIndexLine(index);
            if (update::packageIndexLine(update::parseCreateIndex(written, tables)) != written)
                std::abort();
        } catch (const update::UpdateRefused&) {
        }
    }
    return 0;
}
