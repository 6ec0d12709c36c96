#pragma once

#include "update/PackageFiles.h"
#include "update/UpdateRefused.h"

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

struct z_stream_s;

// The data parts of a package read one after the other as one gzip stream. Each part's digest
// is taken over the very bytes that are unpacked and compared with the manifest when the part
// ends, so a part changed after the package was checked never reaches the database; the stream's
// trailer (CRC-32 and length) is checked, and nothing may follow it.
namespace update
{

class CompressedVolumes
{
public:
    // `expected` holds one entry per file, or none for a package taken without a manifest;
    // `compressedSize` is the descriptor's total, `mostUnpacked` the cap of what the stream may
    // unpack to.
    CompressedVolumes(QStringList files, std::vector<ExpectedPart> expected, qint64 compressedSize,
                      qint64 mostUnpacked);
    ~CompressedVolumes();
    CompressedVolumes(const CompressedVolumes&) = delete;
    CompressedVolumes& operator=(const CompressedVolumes&) = delete;

    // The next unpacked bytes: their count with `block` pointing at them, 0 at the end of the
    // stream (every part then read whole and matched), -1 on a failure (see failure()). Never
    // throws: the archive library calls it.
    qint64 read(const char** block);
    // Reads whatever of the stream is left and checks it as above; throws UpdateRefused.
    void finish();
    // Why read() failed.
    std::optional<UpdateRefused> failure() const { return m_failure; }

private:
    bool fillInput();
    bool partComplete();
    bool nothingAfterTheStream();
    qint64 fail(Refusal reason, const QString& detail);
    QString currentName() const;

    QStringList m_files;
    std::vector<ExpectedPart> m_expected;
    qint64 m_compressedSize;
    qint64 m_mostUnpacked;
    int m_current = -1;
    QFile m_file;
    QCryptographicHash m_hash{QCryptographicHash::Sha256};
    qint64 m_partBytes = 0;
    qint64 m_readBytes = 0;
    qint64 m_unpacked = 0;
    QByteArray m_in;
    QByteArray m_out;
    std::unique_ptr<z_stream_s> m_z;
    bool m_inflating = false;
    bool m_ended = false;
    std::optional<UpdateRefused> m_failure;
};

} // namespace update
