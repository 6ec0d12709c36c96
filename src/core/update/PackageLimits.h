#pragma once

#include <QtGlobal>
#include <algorithm>

// How much a package may unpack to and how many rows it may insert, derived from its compressed
// size: a small package can neither fill the disk nor keep the database busy for minutes.
// Measured on real packages (unpacked bytes per compressed byte; rows per compressed KiB):
//   ferrous demonstration, 2.4 MB with its diagrams:       1.9;  1.2
//   non-ferrous demonstration, 73 KB:                      15.6; 22
//   synthetic, 200,000 grades, 12.9 MB:                    12.2; 47
//   synthetic, 1,000,000 grades, 65 MB:                    –;    47
// The caps leave 2.5 and 10 times the largest of those for data that compress better; the
// floors let a small package of code tables through.
namespace update
{

inline constexpr qint64 MostExpansion = 40;
inline constexpr qint64 LeastUnpackedBytes = 4ll << 20;
inline constexpr qint64 MostRowsPerKiB = 500;
inline constexpr qint64 LeastRows = 100000;

inline qint64 mostUnpackedBytes(qint64 compressedSize)
{
    return std::max(LeastUnpackedBytes, compressedSize * MostExpansion);
}

// For the whole package: every table's rows together.
inline qint64 mostRows(qint64 compressedSize)
{
    return std::max(LeastRows, compressedSize / 1024 * MostRowsPerKiB);
}

} // namespace update
