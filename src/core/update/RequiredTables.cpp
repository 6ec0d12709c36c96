#include "update/RequiredTables.h"

#include "update/UpdateRefused.h"

#include "data/DataSchema.h"

namespace update
{
namespace
{

// The search keys' table is made from the grades at the next login when a package lacks it.
const QStringList DerivedTables = {QStringLiteral("vse_normy")};
// The grades, their compositions and the countries with their standards' names: without rows
// in these the program has nothing to show.
const QStringList TablesWithRows = {QStringLiteral("vse"), QStringLiteral("ocvse_ch"),
                                    QStringLiteral("zeme")};

// The rows of the package's table of that name; -1 when the package lacks it.
qint64 rowsOf(const PackageContent& content, const QString& name)
{
    for (size_t i = 0; i < content.tables.size(); ++i) {
        if (content.tables[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i < content.rows.size() ? content.rows[i] : 0;
    }
    return -1;
}

} // namespace

void checkRequiredTables(const PackageContent& content, data::DatabaseKind kind)
{
    QStringList missing;
    for (const QString& name : data::dataTableNames(kind)) {
        if (DerivedTables.contains(name, Qt::CaseInsensitive))
            continue;
        const qint64 rows = rowsOf(content, name);
        if (rows < 0)
            missing << name;
        else if (rows == 0 && TablesWithRows.contains(name, Qt::CaseInsensitive))
            missing << name + QStringLiteral(" (0 rows)");
    }
    if (!missing.isEmpty())
        throw UpdateRefused(Refusal::MissingTables, missing.join(QStringLiteral(", ")));
}

} // namespace update
