#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <stdexcept>

namespace fuzz
{

namespace
{

// In memory where the system offers such a folder: a reader that takes a path costs a file or
// two per input, and every file the settings store writes is flushed to the disk and waited for.
QString scratchTemplate()
{
    const QString memory = QStringLiteral("/dev/shm");
    return QDir(QFileInfo(memory).isWritable() ? memory : QDir::tempPath())
        .filePath(QStringLiteral("brex-fuzz-XXXXXX"));
}

} // namespace

QString scratchFolder()
{
    static QTemporaryDir folder(scratchTemplate());
    if (!folder.isValid())
        throw std::runtime_error("no scratch folder for the fuzz target");
    return folder.path();
}

QString writeScratchFile(const QString& name, const QByteArray& content)
{
    const QString path = QDir(scratchFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        file.write(content) != content.size())
        throw std::runtime_error("cannot write the fuzz input to the scratch folder");
    return path;
}

} // namespace fuzz
