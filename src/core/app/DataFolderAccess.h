#pragma once

#include <QList>
#include <QString>

// What the program keeps in the per-user data folder, and which of it cannot be written. A data
// folder on a read-only medium, or a name in it taken by something else, must not stop the
// program: it starts, and the user hears once what it cannot do.
namespace app
{

// Each use of the data folder, by what the user loses without it.
enum class DataFolderUse {
    WorkingFiles,  // Temp/: marks, positions and query descriptions of the result windows
    Exports,       // Export/: the default folder of every export
    ReportLayouts, // Print/: the stored report layouts
    Help,          // BrexHelp/: the guide shown by F1
    Updates,       // aktual/: a package kept for its data phase
    SingleCopy,    // the lock that keeps a second copy of the program from starting
};

// The uses whose place in the data folder cannot be made or written, in the order above. The
// data folder is left as it was.
QList<DataFolderUse> unwritableDataFolderUses(const QString& dataFolder);

// The one message that names what the program cannot do; empty when it can do everything.
QString dataFolderProblemMessage(const QString& dataFolder, const QList<DataFolderUse>& uses);

} // namespace app
