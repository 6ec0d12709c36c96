/*
 * Mirrors marks into a file of one byte per key_int, 'A' for marked and 'N' otherwise, with the
 * key as the byte offset. The constructor truncates the file, and the bytes grow with 'N' as
 * higher keys arrive. set writes through at once, while setWithoutWriting followed by flush writes
 * the whole array in one pass.
 */
#include "data/MarksFile.h"

namespace data
{

MarksFile::MarksFile(const QString& path) : m_path(path), m_file(path)
{
    m_file.open(QIODevice::ReadWrite | QIODevice::Truncate);
}

MarksFile::~MarksFile() = default;

bool MarksFile::isMarked(int keyInt) const
{
    // A negative key or one past the array counts as unmarked.
    return keyInt >= 0 && keyInt < m_bytes.size() && m_bytes.at(keyInt) == 'A';
}

void MarksFile::grow(int keyInt)
{
    // With a size of 2, key 5 appends four 'N' bytes, which gives a size of 6.
    if (keyInt >= m_bytes.size())
        m_bytes.append(keyInt + 1 - m_bytes.size(), 'N');
}

void MarksFile::setWithoutWriting(int keyInt, bool marked)
{
    if (keyInt < 0)
        return;
    grow(keyInt);
    m_bytes[keyInt] = marked ? 'A' : 'N';
}

void MarksFile::set(int keyInt, bool marked)
{
    if (keyInt < 0)
        return;
    const qint64 oldSize = m_bytes.size();
    setWithoutWriting(keyInt, marked);
    // If the file failed to open, the bytes in memory are still kept up to date.
    if (!m_file.isOpen())
        return;
    // Key 5 with an old size of 2 writes bytes 2 through 5.
    if (keyInt >= oldSize) {
        // Fill the gap so every byte of the file says something.
        m_file.seek(oldSize);
        m_file.write(m_bytes.constData() + oldSize, m_bytes.size() - oldSize);
    } else {
        m_file.seek(keyInt);
        m_file.write(m_bytes.constData() + keyInt, 1);
    }
    m_file.flush();
}

void MarksFile::flush()
{
    if (!m_file.isOpen())
        return;
    m_file.seek(0);
    m_file.write(m_bytes);
    m_file.flush();
}

void MarksFile::remove()
{
    // Once closed, later calls to set and flush write nothing to disk.
    m_file.close();
    QFile::remove(m_path);
    m_bytes.clear();
}

} // namespace data
