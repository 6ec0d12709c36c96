#pragma once

#include "update/NativeDataFile.h"
#include "update/PackageFiles.h"

#include <QString>
#include <QStringList>
#include <memory>

struct archive;

// The data parts of a package are the volumes of one gzip-compressed tar archive: read one
// after the other they are the archive. Nothing in it is ever run or written to disk; every
// entry is checked before its bytes are read, and the parts are held to their digests as they
// are read (CompressedVolumes).
namespace update
{

// The folder every entry lives in.
inline const QString ArchiveFolder = QStringLiteral("aktual/");

class PackageArchiveReader
{
public:
    // The volumes in order with what each must be (none: a package taken without a manifest);
    // `compressedSize` is their sum, against which the unpacked size is capped.
    PackageArchiveReader(QStringList partFiles, qint64 compressedSize,
                         std::vector<ExpectedPart> expected = {});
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
    // After the last entry: the rest of every volume read and checked, the compressed stream's
    // trailer among it. Throws UpdateRefused (Archive, Digest).
    void finish();

private:
    [[noreturn]] void broken() const;

    std::unique_ptr<class CompressedVolumes> m_volumes;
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
