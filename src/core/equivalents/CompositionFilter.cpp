#include "equivalents/CompositionFilter.h"

#include "data/FilterDescriptionFiles.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntryFile.h"
#include "results/CommandSet.h"

#include <QDir>
#include <QFile>

namespace equivalents
{

QString compositionFilterCondition(const QString& compositionCondition)
{
    return QStringLiteral("key_int IN (SELECT key_int FROM vsewithchs WHERE ") +
           compositionCondition + QLatin1Char(')');
}

bool FilChemSloz(results::CommandSet& window, const CompositionEntry& entry)
{
    const QString composition = compositionCondition(entry);
    if (composition.isEmpty())
        return false;
    const QString condition = compositionFilterCondition(composition);
    const int slot = window.history().planFilter(condition).slot;
    const results::WindowContext& context = window.context();
    const QString name =
        data::filterDescriptionFileName(context.workstation, window.CisSoub(), slot);
    const QString path = QDir(context.tempFolder).filePath(name);
    // The query information reads the file while the step is shown, so it is there first; a
    // step that is not made leaves the slot's old description as it was.
    QFile file(path);
    const bool hadFile = file.open(QIODevice::ReadOnly);
    const QByteArray old = hadFile ? file.readAll() : QByteArray();
    file.close();
    writeFilterDescription(path, entry);
    data::QueryInfo info;
    info.kind = name;
    if (window.Predej(condition, info))
        return true;
    if (hadFile && file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(old);
    else
        QFile::remove(path);
    return false;
}

} // namespace equivalents
