#include "update/PackageStaging.h"

#include "update/PackageDescriptor.h"
#include "update/UpdateRefused.h"
#include "update/UpdateRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace update
{
namespace
{

constexpr qint64 CopyBlockBytes = 1 << 20;

// Why a write failed: a full disk takes part of a block without calling it an error.
QString writeFailure(const QFileDevice& file)
{
    return file.fileName() + QStringLiteral(": ") +
           (file.error() != QFileDevice::NoError ? file.errorString()
                                                 : QStringLiteral("the disk is full"));
}

void copyFile(const QString& from, const QString& to, const std::atomic<bool>* cancel)
{
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly))
        throw UpdateRefused(Refusal::PartsIncomplete, QFileInfo(from).fileName());
    QFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw UpdateRefused(Refusal::PartsIncomplete, writeFailure(target));
    while (!source.atEnd()) {
        if (cancel && cancel->load())
            throw UpdateRefused(Refusal::Cancelled);
        const QByteArray block = source.read(CopyBlockBytes);
        if (block.isEmpty() && source.error() != QFileDevice::NoError)
            throw UpdateRefused(Refusal::PartsIncomplete, QFileInfo(from).fileName());
        if (target.write(block) != block.size())
            throw UpdateRefused(Refusal::PartsIncomplete, writeFailure(target));
    }
    if (!target.flush())
        throw UpdateRefused(Refusal::PartsIncomplete, writeFailure(target));
}

} // namespace

QString stagingFolder(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("aktual/staged"));
}

QString stagePackage(const QString& descriptorPath, const QString& folder, data::DatabaseKind kind,
                     const std::atomic<bool>* cancel,
                     const std::function<void(const PackageDescriptor&)>& accept)
{
    const QFileInfo descriptorFile(descriptorPath);
    const bool inPlace = QFileInfo(descriptorFile.absolutePath()).canonicalFilePath() ==
                         QFileInfo(folder).canonicalFilePath();
    // The copy is made from the descriptor read once: a descriptor changed afterwards on the
    // disk no longer decides which parts are taken.
    QFile file(descriptorPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MostDescriptorBytes)
        throw UpdateRefused(Refusal::Descriptor, descriptorFile.fileName());
    const QByteArray line = file.readAll();
    if (kindOfDescriptor(descriptorPath) != kind)
        throw UpdateRefused(Refusal::OtherDatabase, descriptorFile.fileName());
    const PackageDescriptor descriptor = parseDescriptor(line, kind);
    if (accept)
        accept(descriptor);
    if (inPlace)
        return descriptorFile.absoluteFilePath();

    removeStaging(folder);
    // Readable by the user alone: nobody else can change the copy while it is checked.
    if (!QDir().mkpath(folder) ||
        !QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw UpdateRefused(Refusal::PartsIncomplete, folder);
    const QString staged = QDir(folder).filePath(descriptorFile.fileName());
    // A copy cut short (a full disk, a cancel) goes at once: no part of it is ever taken for a
    // package.
    try {
        QFile copy(staged);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(line) != line.size() || !copy.flush())
            throw UpdateRefused(Refusal::PartsIncomplete, writeFailure(copy));
        copy.close();
        for (int k = 0; k < descriptor.parts; ++k) {
            const QString part = partFileName(descriptorPath, k);
            copyFile(part, QDir(folder).filePath(QFileInfo(part).fileName()), cancel);
        }
        const QString signature = signatureFileName(descriptorPath);
        if (QFileInfo::exists(signature))
            copyFile(signature, QDir(folder).filePath(QFileInfo(signature).fileName()), cancel);
    } catch (...) {
        removeStaging(folder);
        throw;
    }
    return staged;
}

QString stagedDescriptor(const QString& folder, const QString& extension)
{
    const QStringList found =
        QDir(folder).entryList({QLatin1Char('*') + extension}, QDir::Files, QDir::Name);
    return found.size() == 1 ? QDir(folder).filePath(found.constFirst()) : QString();
}

void removeStaging(const QString& folder)
{
    QDir(folder).removeRecursively();
}

} // namespace update
