#pragma once

#include "update/TableStatements.h"

#include <QByteArray>
#include <QVariant>
#include <functional>
#include <vector>

// The data files of a package hold the rows of one table each in the native bulk format:
// field after field, row after row, no separators. A NOT NULL field of a fixed size is its
// little-endian bytes; a nullable one is preceded by one byte of its length (0xFF: NULL).
// NVARCHAR and NCHAR carry a 2-byte length in bytes (0xFFFF: NULL), NTEXT and IMAGE a 4-byte
// one (0xFFFFFFFF: NULL); text is UTF-16LE.
namespace update
{

// Gives up to `size` bytes into `buffer`; 0 at the end. Throws on a read failure.
using ByteSource = std::function<qint64(char* buffer, qint64 size)>;

// Reads the rows of one table from a source, checking every field against its column.
// next() throws UpdateRefused(DataFile) naming the file and the row when the file is short or
// a field does not fit.
class NativeRowReader
{
public:
    // `declaredRows`: the rows the file must hold exactly; -1 takes any number.
    NativeRowReader(const PackageTable& table, ByteSource source, QString fileName,
                    qint64 declaredRows = -1);

    // Fills `row` with the next row; false after the last.
    bool next(std::vector<QVariant>& row);
    // Passes over the next row checked exactly as next() checks it, without making its values:
    // the check of a whole package before anything changes costs little more than unpacking.
    bool skip();
    qint64 rowsRead() const { return m_rows; }

private:
    // Whether a row starts here: false at a clean end of the file.
    bool rowAhead();
    // Exactly n bytes into `out` (or passed over when it is null), or false at a clean end
    // (only before a row's first field).
    bool take(char* out, qint64 n, bool endAllowed);
    // The field's value; an invalid value without `keep` (the field checked and passed over).
    QVariant readField(const PackageColumn& column, bool keep);
    [[noreturn]] void damaged(const QString& why) const;

    const PackageTable& m_table;
    ByteSource m_source;
    QString m_fileName;
    QByteArray m_buffer;
    qint64 m_at = 0;
    qint64 m_rows = 0;
    qint64 m_declaredRows;
    QByteArray m_scratch;
};

// Appends one row to a data file's bytes; throws std::invalid_argument when a value does not
// fit its column (a code longer than its length, a number out of range).
void appendNativeRow(QByteArray& out, const PackageTable& table, const std::vector<QVariant>& row);

} // namespace update
