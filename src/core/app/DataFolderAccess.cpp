#include "app/DataFolderAccess.h"

#include "app/TextTable.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace app
{
namespace
{

struct Place {
    DataFolderUse use;
    const char* folder; // below the data folder; empty for the data folder itself
    int text;
};

const Place Places[] = {
    {DataFolderUse::WorkingFiles, "Temp", 2951},   {DataFolderUse::Exports, "Export", 2952},
    {DataFolderUse::ReportLayouts, "Print", 2953}, {DataFolderUse::Help, "BrexHelp", 2954},
    {DataFolderUse::Updates, "aktual", 2955},      {DataFolderUse::SingleCopy, "", 2956},
};

// Makes the folder when missing and writes a file there that goes at once; a folder made only
// for the test goes too, so the data folder looks as it did.
bool canWriteIn(const QString& folder)
{
    const bool existed = QFileInfo(folder).isDir();
    if (!QDir().mkpath(folder))
        return false;
    bool written = false;
    {
        QTemporaryFile probe(QDir(folder).filePath(QStringLiteral("brex-probe-XXXXXX")));
        written = probe.open();
    }
    if (!existed)
        QDir().rmdir(folder);
    return written;
}

} // namespace

QList<DataFolderUse> unwritableDataFolderUses(const QString& dataFolder)
{
    QList<DataFolderUse> unwritable;
    for (const Place& place : Places)
        if (!canWriteIn(QDir(dataFolder).filePath(QLatin1String(place.folder))))
            unwritable << place.use;
    return unwritable;
}

QString dataFolderProblemMessage(const QString& dataFolder, const QList<DataFolderUse>& uses)
{
    if (uses.isEmpty())
        return {};
    QString message = txt(2950).arg(QDir::toNativeSeparators(dataFolder));
    for (const Place& place : Places)
        if (uses.contains(place.use))
            message += QStringLiteral("\n- ") + txt(place.text);
    return message;
}

} // namespace app
