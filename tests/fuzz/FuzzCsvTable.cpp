// A comma-separated fact file.
#include "FuzzInput.h"

#include "demo/CsvTable.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A parse that fails throws std::runtime_error, which is caught; any other exception or a
    // crash counts as a finding.
    try {
        const demo::CsvTable table = demo::CsvTable::parse(
            QString::fromUtf8(fuzz::bytes(data, size)), QStringLiteral("fuzz.csv"));
        // Every cell is read by row and column name, so the accessors run over whatever the parser
        // accepted.
        for (int row = 0; row < table.rowCount(); ++row)
            for (const QString& column : table.columns())
                table.value(row, column);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
