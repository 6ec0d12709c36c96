#include "update/PrivateFolder.h"

#include "update/UpdateRefused.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace update
{
namespace
{

const QString Prefix = QStringLiteral("brex-update-");

QString parentOr(const QString& parent)
{
    return parent.isEmpty() ? QDir::tempPath() : parent;
}

// Nine digits at most: a process number, never a group (which a negative one would name).
bool processRuns(qint64 pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

} // namespace

PrivateFolder::PrivateFolder()
{
    removeStale();
    const QString name = Prefix + QString::number(QCoreApplication::applicationPid()) +
                         QLatin1Char('-') + QUuid::createUuid().toString(QUuid::Id128).left(12);
    QDir parent(parentOr(QString()));
    // Made with the owner's rights alone before anything is written into it.
    if (!parent.mkdir(name, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        throw UpdateRefused(Refusal::Download, parent.filePath(name));
    m_path = parent.filePath(name);
}

PrivateFolder::~PrivateFolder()
{
    QDir(m_path).removeRecursively();
}

int PrivateFolder::removeStale(const QString& parent)
{
    static const QRegularExpression form(QStringLiteral("^brex-update-(\\d{1,9})-[0-9a-f]+$"));
    QDir folder(parentOr(parent));
    int removed = 0;
    for (const QString& name :
         folder.entryList({Prefix + QLatin1Char('*')}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        const auto m = form.match(name);
        if (!m.hasMatch() || processRuns(m.captured(1).toLongLong()))
            continue;
        // Only a folder of this user's: another user's is theirs to clean.
        const QFileInfo info(folder.filePath(name));
        if (info.ownerId() != static_cast<uint>(::getuid()) || info.isSymLink())
            continue;
        removed += QDir(info.filePath()).removeRecursively() ? 1 : 0;
    }
    return removed;
}

} // namespace update
