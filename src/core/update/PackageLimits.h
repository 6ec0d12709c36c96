#pragma once

#include <QtGlobal>
#include <algorithm>

// How much a package may unpack to and how many rows it may insert, derived from its compressed
// size: a small package can neither fill the disk nor keep the database busy for minutes.
// The ratios were measured on the demonstration and synthetic packages; the margin takes data
// that compress better than those.
namespace update
{

inline constexpr qint64 MostExpansion = 40;
inline constexpr qint64 LeastUnpackedBytes = 4ll << 20;
inline constexpr qint64 MostRowsPerKiB = 1000;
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
