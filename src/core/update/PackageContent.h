#pragma once

#include "update/NativeDataFile.h"
#include "update/PackageFiles.h"
#include "update/TableStatements.h"

#include <atomic>
#include <functional>
#include <vector>

// What the archive of a package holds, in this order: "str.txt" (the scrambled table
// statements, one per line), "idx.txt" (the scrambled index statements), "tab.txt" (each table's
// rows and the columns of its data file, TableList.h), optionally "ver.txt" (the least program
// version the data need), then one data file per table in the order of the table statements:
// "data.s00", "data.s01", ... Anything else refuses the package.
namespace update
{

struct PackageContent {
    std::vector<PackageTable> tables;
    std::vector<PackageIndex> indexes;
    QString leastProgramVersion; // empty when the package needs none
    std::vector<qint64> rows;    // per table as declared; every data file holds exactly these
};

struct ContentHandlers {
    // The statements, before the first data file.
    std::function<void(const PackageContent&)> statements;
    // One table's rows: the handler reads them all from the reader. Without a handler the
    // rows are only checked.
    std::function<void(const PackageTable&, NativeRowReader&)> data;
    // Asked between rows; true stops with UpdateRefused(Cancelled).
    const std::atomic<bool>* cancel = nullptr;
};

// The name of table i's data file.
QString dataFileName(int table);

// Reads the whole archive, checking every entry, statement and row. Throws UpdateRefused.
PackageContent readPackageContent(const PackageFiles& files, const ContentHandlers& handlers);

// A reader's rows with the cancel asked every few thousand rows.
bool nextRowOrCancel(NativeRowReader& reader, std::vector<QVariant>& row,
                     const std::atomic<bool>* cancel);
// Every row of a reader checked and passed over, the cancel asked as above.
void checkRowsOrCancel(NativeRowReader& reader, const std::atomic<bool>* cancel);

} // namespace update
