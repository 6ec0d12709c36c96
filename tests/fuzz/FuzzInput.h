#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What every fuzz target shares: the bytes as Qt sees them, and a scratch folder for the
// readers that only take a path.
namespace fuzz
{

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

// Writes the bytes to `name` in a folder that lives as long as the process; returns its path.
QString writeScratchFile(const QString& name, const QByteArray& content);
// The scratch folder itself.
QString scratchFolder();

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
