/*
 * Reads and writes the native bulk rows of package data files. NativeRowReader pulls bytes from a
 * ByteSource through a 64 KiB buffer with take(). It decodes each field by the prefix its column
 * type calls for, and damaged() refuses the file as soon as a length, a NULL or the row count does
 * not fit. next() keeps the values; skip() checks the same way and drops them. appendNativeRow
 * encodes with the same prefixes and limits, so reader and writer must change together.
 */
#include "update/NativeDataFile.h"

#include "update/UpdateRefused.h"

#include <QtEndian>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace update
{
namespace
{

// A text or picture of more than this is taken for a damaged length.
constexpr quint32 MostLongFieldBytes = 64u << 20;
constexpr qint64 BufferBytes = 1 << 16;

// How a field carries its length: None for NOT NULL fixed columns, one byte for nullable fixed
// ones, two or four bytes for text and pictures.
enum class Prefix { None, OneByte, TwoBytes, FourBytes };

// Real is a 4-byte float and Float an 8-byte double. The variable types give 0: their length comes
// from the prefix.
int fixedSize(PackageType type)
{
    switch (type) {
    case PackageType::Int:
    case PackageType::Real:
        return 4;
    case PackageType::SmallInt:
        return 2;
    case PackageType::Float:
        return 8;
    default:
        return 0;
    }
}

Prefix prefixOf(const PackageColumn& c)
{
    switch (c.type) {
    case PackageType::NVarChar:
    case PackageType::NChar:
        return Prefix::TwoBytes;
    case PackageType::NText:
    case PackageType::Image:
        return Prefix::FourBytes;
    default:
        // Every other type is read as fixed-size: no prefix when NOT NULL, otherwise the length
        // byte.
        return c.notNull ? Prefix::None : Prefix::OneByte;
    }
}

QVariant fixedValue(PackageType type, const char* bytes)
{
    switch (type) {
    case PackageType::Int:
        return QVariant(qFromLittleEndian<qint32>(bytes));
    case PackageType::SmallInt:
        return QVariant(static_cast<int>(qFromLittleEndian<qint16>(bytes)));
    case PackageType::Real: {
        // The bits are read as an integer and copied into the float, with no pointer cast. Real
        // widens to double in the QVariant.
        const quint32 bits = qFromLittleEndian<quint32>(bytes);
        float f;
        std::memcpy(&f, &bits, sizeof f);
        return QVariant(static_cast<double>(f));
    }
    case PackageType::Float: {
        const quint64 bits = qFromLittleEndian<quint64>(bytes);
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return QVariant(d);
    }
    default:
        return {};
    }
}

void appendLittleEndian(QByteArray& out, quint64 value, int bytes)
{
    // Least significant byte first: 0x1234 over 2 bytes gives 0x34, 0x12.
    for (int i = 0; i < bytes; ++i)
        out.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void appendFixed(QByteArray& out, const PackageColumn& c, const QVariant& v)
{
    switch (c.type) {
    case PackageType::Int:
    case PackageType::SmallInt: {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        // The range is the signed width: SmallInt takes -32768..32767, and -limit - 1 is the
        // negative bound. A value that does not convert is refused too.
        const qlonglong limit = c.type == PackageType::Int ? std::numeric_limits<qint32>::max()
                                                           : std::numeric_limits<qint16>::max();
        if (!ok || n > limit || n < -limit - 1)
            throw std::invalid_argument("a number out of the range of column " +
                                        c.name.toStdString());
        // The cast keeps the two's complement bits, so the low 2 or 4 bytes are the signed value:
        // -1 as SmallInt gives FF FF.
        appendLittleEndian(out, static_cast<quint64>(n), fixedSize(c.type));
        return;
    }
    case PackageType::Real: {
        const float f = static_cast<float>(v.toDouble());
        quint32 bits;
        std::memcpy(&bits, &f, sizeof bits);
        appendLittleEndian(out, bits, 4);
        return;
    }
    case PackageType::Float: {
        const double d = v.toDouble();
        quint64 bits;
        std::memcpy(&bits, &d, sizeof bits);
        appendLittleEndian(out, bits, 8);
        return;
    }
    default:
        return;
    }
}

} // namespace

NativeRowReader::NativeRowReader(const PackageTable& table, ByteSource source, QString fileName,
                                 qint64 declaredRows)
    : m_table(table), m_source(std::move(source)), m_fileName(std::move(fileName)),
      m_declaredRows(declaredRows)
{
}

void NativeRowReader::damaged(const QString& why) const
{
    // Rows count from 1 in the message: m_rows holds only the rows already complete.
    throw UpdateRefused(Refusal::DataFile, QStringLiteral("%1 (%2, row %3: %4)")
                                               .arg(m_fileName, m_table.name)
                                               .arg(m_rows + 1)
                                               .arg(why));
}

bool NativeRowReader::take(char* out, qint64 n, bool endAllowed)
{
    // Refills the buffer whenever it is used up and keeps copying across refills, so a field may
    // span two reads of the source.
    qint64 done = 0;
    while (done < n) {
        if (m_at == m_buffer.size()) {
            // Reserved at its size first: grown by resize() alone it would take twice that.
            m_buffer.reserve(BufferBytes);
            m_buffer.resize(BufferBytes);
            const qint64 got = m_source(m_buffer.data(), BufferBytes);
            m_buffer.resize(got > 0 ? got : 0);
            m_at = 0;
            // An end is clean only when no byte of the request was read and the caller allows it.
            // Anywhere else it is damage.
            if (got <= 0) {
                if (done == 0 && endAllowed)
                    return false;
                damaged(QStringLiteral("the file ends within a row"));
            }
        }
        const qint64 step = std::min(n - done, static_cast<qint64>(m_buffer.size()) - m_at);
        // A null out passes bytes over, so skip() drops long texts without copying them.
        if (out)
            std::memcpy(out + done, m_buffer.constData() + m_at, static_cast<size_t>(step));
        m_at += step;
        done += step;
    }
    return true;
}

QVariant NativeRowReader::readField(const PackageColumn& column, bool keep)
{
    char prefix[4];
    const Prefix kind = prefixOf(column);
    const int fixed = fixedSize(column.type);
    if (kind == Prefix::None || kind == Prefix::OneByte) {
        if (kind == Prefix::OneByte) {
            take(prefix, 1, false);
            const quint8 length = static_cast<quint8>(prefix[0]);
            if (length == 0xFF)
                return QVariant();
            // A nullable fixed field must announce exactly its size, 4 for Int and 2 for SmallInt.
            // Any other length byte but 0xFF is damage.
            if (length != fixed)
                damaged(
                    QStringLiteral("column %1 has a length of %2").arg(column.name).arg(length));
        }
        char bytes[8];
        take(bytes, fixed, false);
        return keep ? fixedValue(column.type, bytes) : QVariant();
    }
    quint32 length = 0;
    bool isNull = false;
    if (kind == Prefix::TwoBytes) {
        take(prefix, 2, false);
        length = qFromLittleEndian<quint16>(prefix);
        isNull = length == 0xFFFF;
        // The prefix counts bytes and the column counts characters: a column of 10 allows up to 20
        // bytes.
        if (!isNull && length > static_cast<quint32>(2 * column.length))
            damaged(QStringLiteral("column %1 is longer than %2 characters")
                        .arg(column.name)
                        .arg(column.length));
    } else {
        take(prefix, 4, false);
        length = qFromLittleEndian<quint32>(prefix);
        isNull = length == 0xFFFFFFFFu;
        if (!isNull && length > MostLongFieldBytes)
            damaged(QStringLiteral("column %1 claims %2 bytes").arg(column.name).arg(length));
    }
    if (isNull) {
        if (column.notNull)
            damaged(QStringLiteral("column %1 may not be NULL").arg(column.name));
        return QVariant();
    }
    // Skipped text is still held to an even length once its bytes are passed, so skip() refuses
    // what next() would.
    if (!keep) {
        take(nullptr, length, false);
        if (column.type != PackageType::Image && length % 2 != 0)
            damaged(QStringLiteral("column %1 has an odd number of text bytes").arg(column.name));
        return QVariant();
    }
    // Grown as the bytes arrive: a damaged length costs no more memory than the file holds.
    m_scratch.resize(0);
    while (static_cast<quint32>(m_scratch.size()) < length) {
        const qsizetype at = m_scratch.size();
        // Pieces are at most 64 KiB: a length of 100000 grows the scratch to 65536, then to
        // 100000.
        const qsizetype piece = std::min<qsizetype>(length - at, BufferBytes);
        m_scratch.resize(at + piece);
        take(m_scratch.data() + at, piece, false);
    }
    if (column.type == PackageType::Image)
        return QVariant(m_scratch);
    if (length % 2 != 0)
        damaged(QStringLiteral("column %1 has an odd number of text bytes").arg(column.name));
    // Halving the byte length gives UTF-16 code units: 6 bytes make 3 characters, decoded
    // little-endian straight into the string.
    QString text(static_cast<qsizetype>(length / 2), Qt::Uninitialized);
    qFromLittleEndian<quint16>(m_scratch.constData(), length / 2, text.data());
    return QVariant(text);
}

bool NativeRowReader::rowAhead()
{
    // The end of the file may come only where a row would start.
    char first;
    const bool ahead = take(&first, 1, true);
    // A file of more or fewer rows than the package declares was written for other columns or
    // was cut: it is refused before a row too many reaches the database.
    if (m_declaredRows >= 0 && ahead != (m_rows < m_declaredRows))
        damaged(QStringLiteral("the package declares %1 rows").arg(m_declaredRows));
    if (!ahead)
        return false;
    --m_at; // the byte stays in the buffer: take() always reads into it before returning
    return true;
}

bool NativeRowReader::next(std::vector<QVariant>& row)
{
    row.resize(m_table.columns.size());
    if (!rowAhead())
        return false;
    for (size_t i = 0; i < m_table.columns.size(); ++i)
        row[i] = readField(m_table.columns[i], true);
    // Counted only after every field has read, so rowsRead() counts complete rows.
    ++m_rows;
    return true;
}

bool NativeRowReader::skip()
{
    if (!rowAhead())
        return false;
    for (const PackageColumn& column : m_table.columns)
        readField(column, false);
    ++m_rows;
    return true;
}

void appendNativeRow(QByteArray& out, const PackageTable& table, const std::vector<QVariant>& row)
{
    // Values line up with table.columns by index; the row must hold at least as many values as the
    // table has columns.
    for (size_t i = 0; i < table.columns.size(); ++i) {
        const PackageColumn& c = table.columns[i];
        const QVariant& v = row[i];
        const Prefix kind = prefixOf(c);
        if (kind == Prefix::None || kind == Prefix::OneByte) {
            if (v.isNull() && c.notNull)
                throw std::invalid_argument("NULL in NOT NULL column " + c.name.toStdString());
            if (kind == Prefix::OneByte)
                out.append(static_cast<char>(v.isNull() ? 0xFF : fixedSize(c.type)));
            if (!v.isNull())
                appendFixed(out, c, v);
            continue;
        }
        const int prefixBytes = kind == Prefix::TwoBytes ? 2 : 4;
        if (v.isNull()) {
            // 0xFFFFFFFF cut to 2 bytes gives FF FF, the NULL marker of the two-byte prefix.
            appendLittleEndian(out, 0xFFFFFFFFu, prefixBytes);
            continue;
        }
        QByteArray bytes;
        if (c.type == PackageType::Image) {
            bytes = v.toByteArray();
        } else {
            const QString text = v.toString();
            bytes.reserve(text.size() * 2);
            // Each UTF-16 code unit becomes 2 bytes, so a surrogate pair takes 4 bytes and counts
            // as 2 of the column's characters.
            for (const QChar ch : text)
                appendLittleEndian(bytes, ch.unicode(), 2);
        }
        // These limits mirror readField's: 2 × length bytes for NVARCHAR and NCHAR, and the 64 MiB
        // cap for every type.
        if ((kind == Prefix::TwoBytes && bytes.size() > 2 * c.length) ||
            static_cast<quint64>(bytes.size()) > MostLongFieldBytes)
            throw std::invalid_argument("a value too long for column " + c.name.toStdString());
        appendLittleEndian(out, static_cast<quint64>(bytes.size()), prefixBytes);
        out.append(bytes);
    }
}

} // namespace update
