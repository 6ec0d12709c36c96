/*
 * Copies the guide's files into the data folder and picks the page to open. Each file is rewritten
 * only when its bytes differ from the copy already there, and the first failed write stops the
 * copy and gives an empty path.
 */
#include "shell/HelpGuide.h"

#include "app/SystemServices.h"
#include "app/TextTable.h"

#include <QDir>
#include <QFile>

namespace app
{

namespace
{

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    // An unreadable file reads as empty content, not as an error.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeIfDifferent(const QString& source, const QString& target)
{
    const QByteArray content = contentOf(source);
    if (QFile::exists(target) && contentOf(target) == content)
        return true;
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return out.write(content) == content.size();
}

} // namespace

QString helpPage(int jazyk)
{
    switch (jazyk) {
    case lang::Slovak:
        return QStringLiteral("sk.html");
    case lang::English:
        return QStringLiteral("en.html");
    case lang::German:
        return QStringLiteral("de.html");
    // Any other offset, Czech included, gets the Czech page.
    default:
        return QStringLiteral("cs.html");
    }
}

QString prepareHelpGuide(const QString& guideFolder, const QString& dataFolder, int jazyk)
{
    PrepareFolders(dataFolder);
    const QDir target(QDir(dataFolder).filePath(QStringLiteral("BrexHelp")));
    const QDir source(guideFolder);
    const QStringList files = source.entryList(QDir::Files);
    if (!files.contains(HelpIndexPage))
        return {};
    for (const QString& name : files) {
        if (!writeIfDifferent(source.filePath(name), target.filePath(name)))
            return {};
    }
    // Falls back to the index when the guide has no page for the language.
    return target.filePath(files.contains(helpPage(jazyk)) ? helpPage(jazyk) : HelpIndexPage);
}

} // namespace app
