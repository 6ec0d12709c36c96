#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace data
{

// A window's marks mirrored on disk, one byte per key_int: 'A' marked, 'N' not. The grid
// colours its rows from here without asking the server. The file grows as keys grow.
class MarksFile
{
public:
    // Opens (creating or emptying) the file; failures leave the mirror in memory only.
    explicit MarksFile(const QString& path);
    ~MarksFile();
    MarksFile(const MarksFile&) = delete;
    MarksFile& operator=(const MarksFile&) = delete;

    bool isMarked(int keyInt) const;
    void set(int keyInt, bool marked);
    // Many keys at once: written to disk in one go by flush().
    void setWithoutWriting(int keyInt, bool marked);
    void flush();
    // Closes and deletes the file (the window is closing).
    void remove();

    const QString& path() const { return m_path; }
    qint64 size() const { return m_bytes.size(); }

private:
    void grow(int keyInt);

    QString m_path;
    QFile m_file;
    QByteArray m_bytes;
};

} // namespace data
