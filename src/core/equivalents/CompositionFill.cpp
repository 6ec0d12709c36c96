/*
 * Builds the found table for a search by composition in two phases. A CREATE TABLE AS selects
 * every candidate meeting the widest tolerance and gives each sp 6. UPDATE statements then lower
 * sp one grade at a time. All condition strings are built before the first statement runs, so a
 * refusal from BuildToleranceCondition happens before the old table is dropped.
 */
#include "equivalents/CompositionFill.h"

#include "data/GradeQueries.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/SqlText.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/EquivalentTables.h"
#include "equivalents/ToleranceCondition.h"

#include <array>

namespace equivalents
{
namespace
{

QString candidatesSelect(const CompositionRequest& r, const QString& candidateCondition)
{
    const SourceGrade& s = r.source;
    QString select =
        QStringLiteral("SELECT %1 AS pro_znacku,vse.zeme,vse.norma,vse.znacka,vse.key_int,%2 AS "
                       "ki_pz,chstisk.%3poznamka AS %3poznamka,vse.cislo_int,6 AS sp,"
                       "mat.%3vyznam AS %3vyznam FROM vse LEFT JOIN chstisk ON "
                       "chstisk.cislo_int=vse.cislo_int LEFT JOIN mat ON vse.mat=mat.mat WHERE "
                       "vse.cislo_int IN (SELECT cislo_int FROM ocvse_ch")
            .arg(sql::quoteLiteral(s.label()))
            .arg(s.key_int)
            .arg(r.jazykData) +
        candidateCondition + QStringLiteral(") AND vse.mat=") + sql::quoteLiteral(s.mat) +
        QStringLiteral(" AND vse.zeme<>") + sql::quoteLiteral(s.zeme);
    // With no country codes the select is not limited to any country, though it still excludes the
    // source's own country.
    if (!r.countryCodes.isEmpty())
        select += QStringLiteral(" AND vse.") + data::countryList(r.countryCodes);
    return select + QStringLiteral(" ORDER BY vse.zeme,vse.key_int");
}

// Grade g for every candidate whose composition meets its tolerance; the candidate's own
// composition is found by its number, so only the candidates are read.
QString rankingStatement(const EquivalentTables& tables, int grade, const QString& condition)
{
    return QStringLiteral("UPDATE %1 SET sp=%2 WHERE EXISTS (SELECT 1 FROM ocvse_ch")
               .arg(tables.found())
               .arg(grade) +
           condition + QStringLiteral(" AND ocvse_ch.cislo_int=%1.cislo_int)").arg(tables.found());
}

} // namespace

int FillEquivalentsByComposition(db::Connection& connection, const EquivalentTables& tables,
                                 const CompositionRequest& request)
{
    const CompositionEntry& entry = *request.entry;
    const QString candidates =
        BuildToleranceCondition(WidestGrade, entry, request.kind, request.stupLeg, true);
    // The condition for grade g is kept in slot g - 1. Only the candidate condition passes the
    // source's class and the residual flag; the narrower ones pass 0 and false.
    std::array<QString, WidestGrade - 1> narrower;
    for (int grade = WidestGrade - 1; grade >= TightestGrade; --grade)
        narrower[static_cast<size_t>(grade - 1)] =
            BuildToleranceCondition(grade, entry, request.kind, 0, false);

    const db::Dialect& d = connection.dialect();
    connection.execute(d.dropObjectCascade(false, tables.found()));
    connection.execute(d.createTableAs(tables.found(), candidatesSelect(request, candidates)));
    // The updates run from wider to tighter grades, so a later one overwrites an earlier one and
    // each row keeps the tightest grade it meets. For example, a row meeting grades 4 and 2 is set
    // to 4, then to 2.
    for (int grade = WidestGrade - 1; grade >= TightestGrade; --grade)
        connection.execute(
            rankingStatement(tables, grade, narrower[static_cast<size_t>(grade - 1)]));
    // The index is created after the updates so the UPDATE statements do not have to maintain it.
    tables.indexFoundTable(connection);
    return connection.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tables.found()).toInt();
}

} // namespace equivalents
