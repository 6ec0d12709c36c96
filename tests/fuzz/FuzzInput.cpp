#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <stdexcept>

namespace fuzz
{

QString scratchFolder()
{
    static QTemporaryDir folder;
    if (!folder.isValid())
        throw std::runtime_error("no scratch folder for the fuzz target");
    return folder.path();
}

QString writeScratchFile(const QString& name, const QByteArray& content)
{
    const QString path = QDir(scratchFolder()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        throw std::runtime_error("cannot write the fuzz input to the scratch folder");
    return path;
}

} // namespace fuzz
