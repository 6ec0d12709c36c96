#pragma once

#include "update/NativeDataFile.h"

#include <QString>
#include <QStringList>
#include <memory>

struct archive;

// The data parts of a package are the volumes of one gzip-compressed tar archive: read one
// after the other they are the archive. Nothing in it is ever run or written to disk; every
// entry is checked before its bytes are read.
namespace update
{

// The folder every entry lives in.
inline const QString ArchiveFolder = QStringLiteral("aktual/");

class PackageArchiveReader
{
public:
    // The volumes in order; `compressedSize` is their sum, against which the unpacked size is
    // capped.
    PackageArchiveReader(QStringList partFiles, qint64 compressedSize);
    ~PackageArchiveReader();

    // The name of the next entry without the folder, or empty at the end. Throws
    // UpdateRefused(ArchiveEntry) for an entry that is not a regular file below "aktual/" with
    // a plain name, and UpdateRefused(Archive) when the archive cannot be read or unpacks to
    // more than its cap.
    QString nextEntry();
    qint64 entrySize() const { return m_entrySize; }
    // The bytes of the current entry, as they are unpacked.
    ByteSource entryData();
    // The whole current entry; for the small statement files.
    QByteArray readEntry(qint64 mostBytes);

    struct Volumes;

private:
    [[noreturn]] void broken() const;

    std::unique_ptr<Volumes> m_volumes;
    archive* m_archive = nullptr;
    qint64 m_entrySize = 0;
    qint64 m_unpacked = 0;
    qint64 m_cap = 0;
};

// Writes the archive of a package into one file, to be cut into volumes.
class PackageArchiveWriter
{
public:
    explicit PackageArchiveWriter(const QString& file);
    ~PackageArchiveWriter();
    void add(const QString& name, const QByteArray& bytes);
    // A file copied in blocks, for data files larger than memory should hold.
    void addFile(const QString& name, const QString& path);
    void close();

private:
    void header(const QString& name, qint64 size);
    archive* m_archive = nullptr;
};

} // namespace update
