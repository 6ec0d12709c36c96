/*
 * Reads and writes the tar archive that carries a package. PackageArchiveReader feeds libarchive
 * blocks from CompressedVolumes and hands out one entry at a time. nextEntry() gives a plain name
 * under ArchiveFolder, entryData() or readEntry() its bytes, and finish() ends the volumes. Each
 * error reports the volumes' own failure first. PackageArchiveWriter writes a gzip-filtered pax
 * tar: each header() before its data, then close().
 */
#include "update/PackageArchive.h"

#include "update/CompressedVolumes.h"
#include "update/LibArchive.h"
#include "update/PackageLimits.h"
#include "update/UpdateRefused.h"

#include <QFile>
#include <QRegularExpression>

#include <stdexcept>

namespace update
{
namespace
{

constexpr qint64 BlockBytes = 1 << 16;

bool isPlainName(const QString& name)
{
    // A name starts with a letter, digit or underscore, runs to at most 64 characters and holds no
    // slash and no "..", so it has no path separator or parent step.
    static const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,63}$"));
    return form.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

} // namespace

PackageArchiveReader::PackageArchiveReader(QStringList partFiles, qint64 compressedSize,
                                           std::vector<ExpectedPart> expected)
    : m_volumes(std::make_unique<CompressedVolumes>(std::move(partFiles), std::move(expected),
                                                    compressedSize,
                                                    mostUnpackedBytes(compressedSize))),
      m_cap(mostUnpackedBytes(compressedSize))
{
    const LibArchive& a = libArchive();
    m_archive = a.archive_read_new();
    // The stream is unpacked by the volumes, which check its trailer: the archive library
    // reads the tar alone.
    a.archive_read_support_format_tar(m_archive);
    // Passes the volumes' block to libarchive without copying; the count goes through as its byte
    // count, 0 at the end.
    auto reader = [](archive*, void* self, const void** buffer) -> la_ssize_t {
        const char* block = nullptr;
        const qint64 got = static_cast<CompressedVolumes*>(self)->read(&block);
        *buffer = block;
        return static_cast<la_ssize_t>(got);
    };
    if (a.archive_read_open(m_archive, m_volumes.get(), nullptr, reader, nullptr) != ARCHIVE_OK) {
        // No destructor runs after a constructor throws: the archive goes with the refusal.
        const std::unique_ptr<archive, int (*)(archive*)> owner(m_archive, a.archive_read_free);
        broken();
    }
}

PackageArchiveReader::~PackageArchiveReader()
{
    libArchive().archive_read_free(m_archive);
}

void PackageArchiveReader::broken() const
{
    // A part that differs from its digest or a stream cut short says so, not what the archive
    // library made of the bytes.
    if (const std::optional<UpdateRefused> failure = m_volumes->failure())
        throw *failure;
    throw UpdateRefused(Refusal::Archive,
                        QString::fromUtf8(libArchive().archive_error_string(m_archive)));
}

void PackageArchiveReader::finish()
{
    m_volumes->finish();
}

QString PackageArchiveReader::nextEntry()
{
    const LibArchive& a = libArchive();
    archive_entry* entry = nullptr;
    const int rc = a.archive_read_next_header(m_archive, &entry);
    if (rc == ARCHIVE_EOF)
        return {};
    if (rc != ARCHIVE_OK)
        broken();
    const QString path = QString::fromUtf8(a.archive_entry_pathname(entry));
    // The prefix is cut before it is checked, but a path outside ArchiveFolder is refused just
    // below anyway.
    const QString name = path.mid(ArchiveFolder.size());
    // Only regular files pass. Directories, links and devices are refused, as are entries whose
    // header leaves the size unset.
    const bool regular = a.archive_entry_filetype(entry) == AE_IFREG &&
                         !a.archive_entry_hardlink(entry) && !a.archive_entry_symlink(entry);
    if (!path.startsWith(ArchiveFolder) || !isPlainName(name) || !regular ||
        !a.archive_entry_size_is_set(entry))
        throw UpdateRefused(Refusal::ArchiveEntry, path);
    m_entrySize = a.archive_entry_size(entry);
    // Sizes add up before the check: entries of 40 and 30 MB against a 64 MB cap fail at the
    // second.
    m_unpacked += m_entrySize;
    if (m_entrySize < 0 || m_unpacked > m_cap)
        throw UpdateRefused(
            Refusal::Archive,
            QStringLiteral("%1 unpacks to more than %2 bytes").arg(path).arg(m_cap));
    return name;
}

ByteSource PackageArchiveReader::entryData()
{
    // The source captures this and reads whichever entry is current.
    return [this](char* buffer, qint64 size) -> qint64 {
        const la_ssize_t got =
            libArchive().archive_read_data(m_archive, buffer, static_cast<size_t>(size));
        if (got < 0)
            broken();
        return got;
    };
}

QByteArray PackageArchiveReader::readEntry(qint64 mostBytes)
{
    // Larger entries are refused before any memory is taken.
    if (m_entrySize > mostBytes)
        throw UpdateRefused(Refusal::Archive,
                            QStringLiteral("an entry of %1 bytes").arg(m_entrySize));
    QByteArray bytes(m_entrySize, Qt::Uninitialized);
    qint64 done = 0;
    const ByteSource source = entryData();
    while (done < m_entrySize) {
        const qint64 got = source(bytes.data() + done, m_entrySize - done);
        // A zero before the declared size means the body is shorter than its header.
        if (got <= 0)
            throw UpdateRefused(Refusal::Archive, QStringLiteral("an entry ends early"));
        done += got;
    }
    return bytes;
}

PackageArchiveWriter::PackageArchiveWriter(const QString& file)
{
    const LibArchive& a = libArchive();
    m_archive = a.archive_write_new();
    a.archive_write_add_filter_gzip(m_archive);
    a.archive_write_set_format_pax_restricted(m_archive);
    if (a.archive_write_open_filename(m_archive, QFile::encodeName(file).constData()) != ARCHIVE_OK)
        throw std::runtime_error(a.archive_error_string(m_archive));
}

PackageArchiveWriter::~PackageArchiveWriter()
{
    libArchive().archive_write_free(m_archive);
}

void PackageArchiveWriter::header(const QString& name, qint64 size)
{
    const LibArchive& a = libArchive();
    std::unique_ptr<archive_entry, decltype(a.archive_entry_free)> entry(a.archive_entry_new(),
                                                                         a.archive_entry_free);
    a.archive_entry_set_pathname(entry.get(), (ArchiveFolder + name).toUtf8().constData());
    a.archive_entry_set_filetype(entry.get(), AE_IFREG);
    // Regular file, mode 0644, size given first: libarchive needs it before the data.
    a.archive_entry_set_perm(entry.get(), 0644);
    a.archive_entry_set_size(entry.get(), size);
    if (a.archive_write_header(m_archive, entry.get()) != ARCHIVE_OK)
        throw std::runtime_error(a.archive_error_string(m_archive));
}

void PackageArchiveWriter::add(const QString& name, const QByteArray& bytes)
{
    header(name, bytes.size());
    if (libArchive().archive_write_data(m_archive, bytes.constData(),
                                        static_cast<size_t>(bytes.size())) !=
        static_cast<la_ssize_t>(bytes.size()))
        throw std::runtime_error(libArchive().archive_error_string(m_archive));
}

void PackageArchiveWriter::addFile(const QString& name, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error((path + QStringLiteral(": ") + file.errorString()).toStdString());
    header(name, file.size());
    QByteArray block;
    // Streamed in 64 KiB blocks, so a large file is never held whole in memory.
    while (!(block = file.read(BlockBytes)).isEmpty()) {
        if (libArchive().archive_write_data(m_archive, block.constData(),
                                            static_cast<size_t>(block.size())) !=
            static_cast<la_ssize_t>(block.size()))
            throw std::runtime_error(libArchive().archive_error_string(m_archive));
    }
}

void PackageArchiveWriter::close()
{
    // close() writes the trailer and flushes gzip, and its errors are seen here rather than lost
    // in the destructor.
    if (libArchive().archive_write_close(m_archive) != ARCHIVE_OK)
        throw std::runtime_error(libArchive().archive_error_string(m_archive));
}

} // namespace update
