/*
 * Turns per-country row counts into the first row of each country and keeps these both in memory
 * and in a file of 7-byte records. Lookups read only the in-memory list, so they answer from the
 * last `write` even when the file could not be written.
 */
#include "results/PositionsFile.h"

#include <QFile>
#include <QtEndian>

namespace results
{

QList<CountryStart> countryStarts(const QList<QPair<QString, int>>& countsInRowOrder)
{
    QList<CountryStart> starts;
    // The start is the running total before the country's own count is added: counts AUT 3 and CZE
    // 5 give AUT 0 and CZE 3.
    qint32 total = 0;
    for (const auto& [code, count] : countsInRowOrder) {
        starts.append({code, total});
        total += count;
    }
    return starts;
}

PositionsFile::PositionsFile(QString path) : m_path(std::move(path)) {}

QByteArray PositionsFile::record(const CountryStart& start)
{
    // The code is cut or padded with blanks to exactly 3 Latin-1 bytes ("SK" becomes "SK "), which
    // keeps every record at 7 bytes.
    QByteArray bytes = start.code.toLatin1().leftJustified(3, ' ', true);
    char row[4];
    qToLittleEndian<qint32>(start.firstRow, row);
    bytes.append(row, 4);
    return bytes;
}

bool PositionsFile::write(const QList<CountryStart>& starts)
{
    // The starts are stored before the file is opened, so a failed open still leaves lookups
    // working.
    m_starts = starts;
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray bytes;
    for (const CountryStart& start : starts)
        bytes += record(start);
    return file.write(bytes) == bytes.size();
}

std::optional<qint32> PositionsFile::firstRowOf(const QString& code) const
{
    for (const CountryStart& start : m_starts) {
        // Only the argument is trimmed, and the match ignores case: "cze " finds a stored "CZE".
        if (start.code.compare(code.trimmed(), Qt::CaseInsensitive) == 0)
            return start.firstRow;
    }
    return std::nullopt;
}

void PositionsFile::remove()
{
    m_starts.clear();
    QFile::remove(m_path);
}

} // namespace results
