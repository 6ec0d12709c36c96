/*
 * Names the files that describe a window's composition filters, and deletes all of them together
 * when the window closes.
 */
#include "data/FilterDescriptionFiles.h"

#include "data/WorkingObjects.h"

#include <QDir>

namespace data
{

QString filterDescriptionFileName(const QString& workstation, int window, int slot)
{
    return QStringLiteral("chs") +
           historyViewName(workingName(QString(), workstation, window), slot) +
           QStringLiteral(".txt");
}

void removeFilterDescriptions(const QString& tempFolder, const QString& workstation, int window)
{
    if (tempFolder.isEmpty())
        return;
    const QString first = filterDescriptionFileName(workstation, window, 1);
    // Keeps slot 1's name up to its last underscore, so a first name of chs3x1_1.txt gives the
    // pattern chs3x1_*.txt, which matches the file of every slot of that window.
    const QString pattern =
        first.left(first.lastIndexOf(QLatin1Char('_')) + 1) + QStringLiteral("*.txt");
    QDir folder(tempFolder);
    for (const QString& file : folder.entryList({pattern}, QDir::Files))
        folder.remove(file);
}

} // namespace data
