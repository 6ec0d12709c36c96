/*
 * Assembles what the grade pages show from a grade's key: readPropertyGrade fetches its `practm`
 * row, readBasicPage combines usage text, type names and the condition tree, and
 * readHeatTreatmentPage builds the heat-treatment tree. Each page reads its value table straight
 * away only when the tree leaves nothing to choose.
 */
#include "mechanical/GradePages.h"

#include "db/Connection.h"
#include "mechanical/Diagrams.h"
#include "mechanical/MaterialTypes.h"

namespace mechanical
{

std::optional<PropertyGrade> readPropertyGrade(db::Connection& connection, qint64 key)
{
    const auto rows = connection.rows(
        QStringLiteral("SELECT key_int,zeme,norma,znacka,popis,diag,tepvl,druh FROM practm "
                       "WHERE key_int=?"),
        {key});
    // Only the first returned row is used; no row yields nullopt.
    if (rows.empty())
        return std::nullopt;
    const db::Connection::Row& r = rows.front();
    // Country and designation are trimmed. The diag and tepvl columns count only by being
    // non-null, so a present but empty value still sets the flag.
    return PropertyGrade{r[0].toLongLong(), r[1].toString().trimmed(),
                         r[2].toString(),   r[3].toString().trimmed(),
                         r[4].toString(),   !r[5].isNull(),
                         !r[6].isNull(),    r[7].toString()};
}

BasicPage readBasicPage(db::Connection& connection, const QString& jazykData,
                        const PropertyGrade& grade)
{
    BasicPage page;
    page.usage = readUsageText(connection, jazykData, grade.popis);
    page.types = materialTypesText(connection, jazykData, grade.druh);
    page.conditions = readConditionTree(connection, QStringLiteral("mechstrom"),
                                        propertyTreeLevels(), jazykData, grade.key);
    // Values are read only when the tree needs no choice; otherwise properties stays empty and no
    // value query runs.
    if (page.conditions.showsAtOnce())
        page.properties =
            readPropertyTable(connection, PropertyPage::Mechanical, jazykData, grade.key);
    return page;
}

HeatTreatmentPage readHeatTreatmentPage(db::Connection& connection, const QString& jazykData,
                                        qint64 key)
{
    HeatTreatmentPage page;
    page.conditions = readConditionTree(connection, QStringLiteral("tepvlas"),
                                        heatTreatmentTreeLevels(), jazykData, key);
    // The combination count is tested directly, so with zero combinations, as with several, no
    // table is read.
    if (page.conditions.combinations == 1)
        page.properties =
            readPropertyTable(connection, PropertyPage::HeatTreatment, jazykData, key);
    return page;
}

} // namespace mechanical
