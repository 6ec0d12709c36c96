/*
 * Feeds the parts, one file after another, into zlib's inflate as a single gzip stream. fillInput
 * opens each part in turn and counts and hashes every block it reads. It checks a finished part
 * against its expected size and digest before it opens the next. read inflates into a 64 KiB
 * output buffer and returns one block per call. The first failure is kept, and every later call
 * returns -1 at once, so a caller reads until it gets 0 or -1 and then asks failure(), or lets
 * finish() drain the stream and throw.
 */
#include "update/CompressedVolumes.h"

#include <QFileInfo>
#include <zlib.h>

namespace update
{
namespace
{

constexpr qint64 InBlockBytes = 1 << 16;
constexpr qint64 OutBlockBytes = 1 << 16;
// The window bits that take the gzip wrapper alone, with its trailer checked.
constexpr int GzipOnly = 16 + MAX_WBITS;

} // namespace

CompressedVolumes::CompressedVolumes(QStringList files, std::vector<ExpectedPart> expected,
                                     qint64 compressedSize, qint64 mostUnpacked)
    : m_files(std::move(files)), m_expected(std::move(expected)), m_compressedSize(compressedSize),
      m_mostUnpacked(mostUnpacked), m_z(std::make_unique<z_stream_s>())
{
    *m_z = {};
    // Reserved at their size: grown by resize() alone they would take twice that.
    m_in.reserve(InBlockBytes);
    m_in.resize(InBlockBytes);
    m_out.reserve(OutBlockBytes);
    m_out.resize(OutBlockBytes);
    // Records whether inflateEnd is owed in the destructor.
    m_inflating = inflateInit2(m_z.get(), GzipOnly) == Z_OK;
    if (!m_inflating)
        fail(Refusal::Archive, QStringLiteral("the decompressor cannot start"));
    // A count mismatch is recorded here, so the first read returns -1 before any file is opened.
    if (!m_expected.empty() && m_expected.size() != static_cast<size_t>(m_files.size()))
        fail(Refusal::Digest, currentName());
}

CompressedVolumes::~CompressedVolumes()
{
    if (m_inflating)
        inflateEnd(m_z.get());
}

qint64 CompressedVolumes::fail(Refusal reason, const QString& detail)
{
    // Only the first failure is kept. Failures that follow from it, such as the archive then
    // ending early, cannot hide the cause.
    if (!m_failure)
        m_failure.emplace(reason, detail);
    return -1;
}

QString CompressedVolumes::currentName() const
{
    // m_current is -1 until the first part opens, so it is clamped to name the first file. An
    // empty list gives an empty name.
    return QFileInfo(m_files.value(std::max(0, m_current))).fileName();
}

bool CompressedVolumes::partComplete()
{
    if (m_expected.empty())
        return true;
    const ExpectedPart& expected = m_expected[static_cast<size_t>(m_current)];
    // Both the byte count and the SHA-256 must match. toHex gives lowercase hex, so the expected
    // digest has to be written that way too.
    if (m_partBytes != expected.size || m_hash.result().toHex() != expected.digest) {
        fail(Refusal::Digest, currentName());
        return false;
    }
    return true;
}

// The next bytes of the parts into the decompressor's input; false at the end of the last part
// or on a failure.
bool CompressedVolumes::fillInput()
{
    // Each pass either hands over a block of the open part, or closes a finished part, checks it
    // and opens the next one.
    for (;;) {
        if (m_failure)
            return false;
        if (m_file.isOpen()) {
            const qint64 got = m_file.read(m_in.data(), InBlockBytes);
            if (got < 0) {
                fail(Refusal::Archive, currentName() + QStringLiteral(": ") + m_file.errorString());
                return false;
            }
            if (got > 0) {
                m_partBytes += got;
                m_readBytes += got;
                // A part longer than the one that was checked is another part: refused as soon
                // as it passes its size, however long it goes on.
                if (!m_expected.empty() &&
                    m_partBytes > m_expected[static_cast<size_t>(m_current)].size) {
                    fail(Refusal::Digest, currentName());
                    return false;
                }
                // This is the total over all parts, set against the descriptor's compressed size.
                // With a total of 1000 and parts of 600 and 500, the read that passes 1000 in the
                // second part is refused.
                if (m_readBytes > m_compressedSize) {
                    fail(Refusal::PartsIncomplete, currentName());
                    return false;
                }
                // The bytes are hashed only after the bounds pass, and they are the same bytes
                // inflate is given.
                m_hash.addData(QByteArrayView(m_in.constData(), got));
                m_z->next_in = reinterpret_cast<Bytef*>(m_in.data());
                m_z->avail_in = static_cast<uInt>(got);
                return true;
            }
            m_file.close();
            if (!partComplete())
                return false;
        }
        // Past the last part, false without a recorded failure means the input is used up. Callers
        // tell the two cases apart by m_failure.
        if (m_current + 1 >= m_files.size())
            return false;
        ++m_current;
        m_hash.reset();
        m_partBytes = 0;
        m_file.setFileName(m_files[m_current]);
        if (!m_file.open(QIODevice::ReadOnly)) {
            fail(Refusal::PartsIncomplete, currentName());
            return false;
        }
    }
}

bool CompressedVolumes::nothingAfterTheStream()
{
    // Any input left in the buffer, or any further byte in a file, is refused. When fillInput
    // finds nothing more, it has also closed the last part and checked it.
    if (m_z->avail_in > 0 || fillInput()) {
        fail(Refusal::Archive,
             currentName() + QStringLiteral(": bytes after the end of the compressed archive"));
        return false;
    }
    // A size or digest mismatch of the last part shows up here as a failure.
    return !m_failure;
}

qint64 CompressedVolumes::read(const char** block)
{
    if (m_failure)
        return -1;
    if (m_ended)
        return 0;
    m_z->next_out = reinterpret_cast<Bytef*>(m_out.data());
    m_z->avail_out = static_cast<uInt>(OutBlockBytes);
    // Loops until inflate has written at least one byte. A call that uses input without producing
    // output fetches more input and goes round again.
    while (m_z->avail_out == static_cast<uInt>(OutBlockBytes)) {
        // If input runs out with no failure recorded, the stream is cut short.
        if (m_z->avail_in == 0 && !fillInput()) {
            return m_failure ? -1
                             : fail(Refusal::Archive,
                                    currentName() + QStringLiteral(": the archive ends early"));
        }
        const int rc = inflate(m_z.get(), Z_NO_FLUSH);
        // The bytes produced in this call are still returned. m_ended makes every later call
        // return 0.
        if (rc == Z_STREAM_END) {
            m_ended = true;
            if (!nothingAfterTheStream())
                return -1;
            break;
        }
        // Any other code is refused with zlib's message when it has one. That includes damaged
        // data and a CRC-32 or length in the trailer that does not match (Z_DATA_ERROR).
        if (rc != Z_OK)
            return fail(Refusal::Archive,
                        currentName() + QStringLiteral(": ") +
                            (m_z->msg ? QString::fromLatin1(m_z->msg)
                                      : QStringLiteral("the compressed data are damaged")));
    }
    // If 1000 bytes of the buffer are left unused, 65536 − 1000 = 64536 bytes were produced.
    const qint64 produced = OutBlockBytes - static_cast<qint64>(m_z->avail_out);
    m_unpacked += produced;
    // The cap is checked on the running total before the block is handed out. A block that crosses
    // the cap is never returned.
    if (m_unpacked > m_mostUnpacked)
        return fail(
            Refusal::Archive,
            QStringLiteral("the archive unpacks to more than %1 bytes").arg(m_mostUnpacked));
    *block = m_out.constData();
    return produced;
}

void CompressedVolumes::finish()
{
    const char* block = nullptr;
    qint64 got = 0;
    // The blocks are thrown away; only the checks that reading performs matter here.
    while ((got = read(&block)) > 0) {
    }
    // Every path that returns -1 has recorded a failure, so m_failure holds a value here.
    if (got < 0)
        throw *m_failure;
}

} // namespace update
