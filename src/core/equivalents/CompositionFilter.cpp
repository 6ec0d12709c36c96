#include "equivalents/CompositionFilter.h"

#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntryFile.h"

#include <QDir>

namespace equivalents
{

CompositionFilter makeCompositionFilter(const CompositionEntry& entry, const QString& tempFolder,
                                        const QString& workstation, int window, int slot)
{
    CompositionFilter filter;
    filter.condition = compositionCondition(entry);
    if (filter.condition.isEmpty())
        return filter;
    filter.descriptionFile = filterDescriptionFileName(workstation, window, slot);
    writeFilterDescription(QDir(tempFolder).filePath(filter.descriptionFile), entry);
    return filter;
}

QString compositionFilterSelect(const QString& shownTable, const QString& condition)
{
    return QStringLiteral("SELECT %1.* FROM %1 LEFT JOIN vsewithchs ON "
                          "%1.key_int=vsewithchs.key_int WHERE ")
               .arg(shownTable) +
           condition;
}

} // namespace equivalents
