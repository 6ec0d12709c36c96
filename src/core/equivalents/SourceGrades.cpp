/*
 * Builds the source table of the equivalents search and reads source grades out of vse. The two
 * create functions drop and then recreate the source table: one from the keys marked in a result
 * window, the other from whole countries. markedSources reads back the rows marked in that table.
 * gradesByKey and gradesByDesignation look grades up directly. All the readers go through
 * readGrades, which relies on the column order of GradeColumns.
 */
#include "equivalents/SourceGrades.h"

#include "data/GradeQueries.h"
#include "data/Marks.h"
#include "db/Connection.h"
#include "db/Dialect.h"
#include "db/SqlText.h"
#include "equivalents/EquivalentTables.h"

namespace equivalents
{
namespace
{

// The order must match the order of the SourceGrade fields, because readGrades fills the struct by
// position.
const QString GradeColumns = QStringLiteral("zeme,norma,znacka,wer,mat,cislo_int,key_int");

std::vector<SourceGrade> readGrades(db::Connection& connection, const QString& select,
                                    const QVariantList& params = {})
{
    std::vector<SourceGrade> grades;
    connection.forEachRow(
        select,
        [&grades](const db::Connection::Row& r) {
            // The columns are taken by index in GradeColumns order, and key_int is read as 64-bit.
            grades.push_back({r[0].toString(), r[1].toString(), r[2].toString(), r[3].toString(),
                              r[4].toString(), r[5].toInt(), r[6].toLongLong()});
        },
        params);
    return grades;
}

} // namespace

QString SourceGrade::label() const
{
    // The designation, a CR LF line break, then the country in brackets.
    return znacka + QStringLiteral("\r\n(") + zeme + QLatin1Char(')');
}

QString sourceColumns(const QString& jazykData)
{
    return QStringLiteral("vse.zeme,vse.norma,vse.norma_hl,vse.znacka,vse.znac,vse.wer,vse.mat,"
                          "vse.key_int,vse.cislo_int,mat.%1vyznam AS %1vyznam")
        .arg(jazykData);
}

void createSourcesFromMarks(db::Connection& connection, const EquivalentTables& tables,
                            const QString& jazykData, const results::HandOver& marks)
{
    // The marked keys come as a subquery on key_int of the window's shown table and are used in
    // the IN list below.
    const QString marked =
        data::BuildMarkedTable(marks.tableShown + QStringLiteral(".key_int"),
                               {marks.workstation, marks.window, marks.tableShown}, true);
    // The old table is dropped first, so createTableAs always starts from a fresh table of this
    // name.
    connection.execute(connection.dialect().dropObjectCascade(false, tables.sources()));
    connection.execute(connection.dialect().createTableAs(
        tables.sources(), QStringLiteral("SELECT ") + sourceColumns(jazykData) +
                              QStringLiteral(" FROM vse LEFT JOIN mat ON vse.mat=mat.mat WHERE "
                                             "vse.key_int IN (") +
                              marked + QStringLiteral(") ORDER BY vse.zeme,vse.key_int")));
}

void createSourcesOfCountries(db::Connection& connection, const EquivalentTables& tables,
                              const QString& jazykData, const QStringList& countryCodes)
{
    QString select = QStringLiteral("SELECT ") + sourceColumns(jazykData) +
                     QStringLiteral(" FROM vse LEFT JOIN mat ON vse.mat=mat.mat");
    // With no countries there is no WHERE, and every grade of vse becomes a source.
    if (!countryCodes.isEmpty())
        select += QStringLiteral(" WHERE vse.") + data::countryList(countryCodes);
    connection.execute(connection.dialect().dropObjectCascade(false, tables.sources()));
    connection.execute(connection.dialect().createTableAs(
        tables.sources(), select + QStringLiteral(" ORDER BY vse.zeme,vse.key_int")));
}

std::vector<SourceGrade> markedSources(db::Connection& connection, const EquivalentTables& tables,
                                       const QString& workstation, int window)
{
    const QString t = tables.sources();
    QStringList columns;
    // Each column is qualified with the source table's name, so the marked-table query reads these
    // columns from the source table.
    for (const QString& c : GradeColumns.split(QLatin1Char(',')))
        columns << t + QLatin1Char('.') + c;
    return readGrades(connection, data::BuildMarkedTable(columns.join(QLatin1Char(',')),
                                                         {workstation, window, t}, true) +
                                      QStringLiteral(" ORDER BY %1.zeme,%1.key_int").arg(t));
}

std::vector<SourceGrade> gradesByKey(db::Connection& connection, qint64 key)
{
    return readGrades(connection,
                      QStringLiteral("SELECT ") + GradeColumns +
                          QStringLiteral(" FROM vse WHERE key_int=?"),
                      {key});
}

std::vector<SourceGrade> gradesByDesignation(db::Connection& connection, const QString& country,
                                             const QString& designation)
{
    return readGrades(connection,
                      QStringLiteral("SELECT ") + GradeColumns +
                          QStringLiteral(" FROM vse WHERE zeme=? AND znacka=? ORDER BY key_int"),
                      {country.trimmed().toUpper(), designation.trimmed()});
}

QString compositionNote(db::Connection& connection, const QString& jazykData, qint64 key)
{
    // The inner join gives no row when the grade has no chstisk record, and the null result
    // becomes an empty string.
    return connection
        .scalar(QStringLiteral("SELECT chstisk.%1poznamka FROM vse INNER JOIN chstisk ON "
                               "vse.cislo_int=chstisk.cislo_int WHERE vse.key_int=?")
                    .arg(jazykData),
                {key})
        .toString();
}

} // namespace equivalents
