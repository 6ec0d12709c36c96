/*
 * Operating-system helpers: folder paths with a trailing separator, an existence test that ignores
 * case, the data and temp folders, the host name and a trace channel. WriteTrace sends each line
 * to an installed sink when there is one. Otherwise it goes to a Qt logging category, and only
 * when BREX_TRACE is 1. The sink lives in a function-local static that setTraceSink replaces.
 */
#include "app/SystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QSysInfo>

namespace app
{

namespace
{

Q_LOGGING_CATEGORY(brexTrace, "brex.trace")

TraceSink& installedSink()
{
    // A function-local static is built on first use, so the sink exists before any caller reaches
    // it.
    static TraceSink sink;
    return sink;
}

// Dot entries are not names a user looks for.
bool folderHoldsName(const QString& folder, const QString& name)
{
    // Listing the folder and comparing names without case makes the test case-insensitive even on
    // case-sensitive file systems. A missing folder lists nothing and gives false.
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    return entries.contains(name, Qt::CaseInsensitive);
}

bool pathExists(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    // Examples: "a/b/c.txt" gives folder "a/b/" and name "c.txt"; "c.txt" gives folder "."; "a/b/"
    // gives an empty name, so the folder itself is tested. A backslash is not treated as a
    // separator here.
    const QString folder = slash < 0 ? QStringLiteral(".") : path.left(slash + 1);
    if (name.isEmpty())
        return QFileInfo(folder).isDir();
    return folderHoldsName(folder, name);
}

QString cutAtFirstNul(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

} // namespace

QString WithBackslash(const QString& folder)
{
    // A trailing backslash is accepted as it stands, and only "/" is ever appended.
    if (folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

bool PathExists(const QString& path, const QString& folder)
{
    if (!path.isEmpty())
        return pathExists(path);
    if (!folder.isEmpty())
        return QFileInfo(folder).isDir();
    return false;
}

QString dataFolder()
{
    QString folder = qEnvironmentVariable("BREX_DATA_DIR");
    if (folder.isEmpty()) {
        // The same folder as AppDataLocation of an application called "BREX 32", whatever the
        // running program is called.
        folder = QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
                     .filePath(QStringLiteral("BREX 32"));
    }
    // The result of mkpath is ignored; the path is returned even when the folder could not be
    // made.
    QDir().mkpath(folder);
    return folder;
}

QString PrepareFolders(const QString& dataFolder)
{
    const QString base = WithBackslash(dataFolder);
    const QString temp = base + QStringLiteral("Temp/");
    QDir().mkpath(temp);
    QDir().mkpath(base + QStringLiteral("BrexHelp"));
    return temp;
}

QString ComputerName()
{
    QString name = QSysInfo::machineHostName();
    // Trailing NULs are dropped before the empty check, so a name of only NULs gives "localhost".
    while (name.endsWith(QChar(0)))
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("localhost") : name;
}

QString WindowsTempFolder()
{
    // Anything after the first NUL in the temp path is dropped before the separator is added.
    return WithBackslash(cutAtFirstNul(QDir::tempPath()));
}

void WriteTrace(const QString& text, bool startNew)
{
    // A std::function is true only when it holds a target, so an empty sink falls through to the
    // environment check.
    if (const TraceSink& sink = installedSink()) {
        sink(text, startNew);
        return;
    }
    // qEnvironmentVariableIntValue gives 0 for an unset or non-numeric variable, so only an
    // integer value of 1 enables tracing.
    if (qEnvironmentVariableIntValue("BREX_TRACE") != 1)
        return;
    if (startNew)
        qCInfo(brexTrace, "---");
    qCInfo(brexTrace).noquote() << text;
}

void setTraceSink(TraceSink sink)
{
    installedSink() = std::move(sink);
}

} // namespace app
