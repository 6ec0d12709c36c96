// The rows of a package's data file in the native bulk format, read against a table with a
// column of every type, nullable and not.
#include "FuzzInput.h"

#include "update/NativeDataFile.h"
#include "update/TableStatements.h"
#include "update/UpdateRefused.h"

#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace
{

const update::PackageTable& everyType()
{
    static const update::PackageTable table = update::parseCreateTable(QStringLiteral(
        "CREATE TABLE dbo.fuzz (a NTEXT NULL, b NVARCHAR(10) NOT NULL, c NCHAR(3) NULL, "
        "d INT NOT NULL, e INT NULL, f SMALLINT NULL, g FLOAT NOT NULL, h REAL NULL, "
        "i IMAGE NULL, j SMALLINT NOT NULL, k NCHAR(2) NOT NULL);"));
    return table;
}

// The rows read with their values, or only checked: both stop at the same row for the same
// reason, since a package is checked without its values and then loaded with them.
struct Outcome {
    qint64 rows = 0;
    QString refusal;
};

template <typename Step> Outcome readAll(const uint8_t* data, size_t size, const Step& step)
{
    // The source gives its bytes in uneven pieces, as an archive does.
    size_t at = 0;
    update::ByteSource source = [&](char* buffer, qint64 wanted) -> qint64 {
        const size_t piece = std::min<size_t>({static_cast<size_t>(wanted), size - at, 7});
        std::memcpy(buffer, data + at, piece);
        at += piece;
        return static_cast<qint64>(piece);
    };
    update::NativeRowReader reader(everyType(), source, QStringLiteral("data.s00"));
    Outcome outcome;
    try {
        while (step(reader)) {
        }
    } catch (const update::UpdateRefused& e) {
        outcome.refusal = e.detail();
    }
    outcome.rows = reader.rowsRead();
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<QVariant> row;
    const Outcome read =
        readAll(data, size, [&row](update::NativeRowReader& r) { return r.next(row); });
    const Outcome checked =
        readAll(data, size, [](update::NativeRowReader& r) { return r.skip(); });
    if (read.rows != checked.rows || read.refusal != checked.refusal)
        std::abort();
    return 0;
}
