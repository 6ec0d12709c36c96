/*
 * Builds the small grade databases the equivalents tests search. createGradeDatabase makes the
 * data tables with their indexes, the view of grades with composition and the marks table.
 * addGrades and addCompositions then write rows through the demo writers, each closed by finish().
 * Grades refer to a composition by number, and ocvse_ch holds one row per composition number.
 * CarbonSteelsTest::SetUp chains these steps for the ferrous database.
 */
#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/TextTable.h"
#include "data/DataSchema.h"
#include "data/SystemSchema.h"
#include "db/Connection.h"
#include "demo/TableWriter.h"

namespace gradefixture
{

void createGradeDatabase(db::Connection& connection, data::DatabaseKind kind)
{
    // With the indexes of a real database: the searches read them by name.
    data::createDataTables(connection, kind);
    data::createDataIndexes(connection, kind);
    data::schema::ensureGradesWithComposition(connection, kind);
    data::schema::ensureMarksTable(connection);
}

void addGrades(db::Connection& connection, data::DatabaseKind kind,
               const std::vector<demo::GradeRow>& grades)
{
    demo::GradeWriter writer(connection, kind);
    for (const demo::GradeRow& g : grades)
        writer.add(g);
    writer.finish();
}

void addCompositions(db::Connection& connection, data::DatabaseKind kind,
                     const std::vector<CompositionRecord>& compositions)
{
    const QStringList& elements = data::elementList(kind);
    QStringList columns{QStringLiteral("cislo_int")};
    for (const QString& e : elements)
        columns << e + QStringLiteral("_min") << e + QStringLiteral("_max")
                << e + QStringLiteral("_zn") << e + QStringLiteral("_st")
                << e + QStringLiteral("_po");
    columns << QStringLiteral("dopr_zn") << QStringLiteral("dopr_jed") << QStringLiteral("dopr_st")
            << QStringLiteral("dopr_cel") << QStringLiteral("ostatni");
    demo::TableWriter writer(connection, QStringLiteral("ocvse_ch"), columns);
    for (const CompositionRecord& c : compositions) {
        QVariantList row{c.number};
        for (const QString& e : elements) {
            // An element the record does not name is written with both limits 0, two decimals, no
            // sign and note 0.
            ElementLimit limit{e};
            // If an element is named twice, the later limit wins.
            for (const ElementLimit& given : c.limits) {
                if (given.element == e)
                    limit = given;
            }
            row << limit.minimum << limit.maximum << limit.sign << limit.decimals << limit.note;
        }
        row << c.accompanyingSign << c.accompanyingSingle << c.accompanyingDecimals
            << c.accompanyingTotal << c.others;
        writer.add(row);
    }
    writer.finish();
}

void addElementNote(db::Connection& connection, int number, const QString& czech,
                    const QString& english)
{
    connection.execute(
        QStringLiteral("INSERT INTO ocvse_p (cislo, pozn, aj_pozn) VALUES (?, ?, ?)"),
        {number, czech, english});
}

demo::GradeRow grade(int key, const char* country, const char* kind, const char* number,
                     const char* designation, int composition)
{
    demo::GradeRow row;
    row.key = key;
    row.country = QString::fromUtf8(country);
    row.standardKind = QString::fromUtf8(kind);
    row.standardNumber = QString::fromUtf8(number);
    row.designation = QString::fromUtf8(designation);
    row.material = QStringLiteral("KO");
    row.composition = composition;
    return row;
}

void CarbonSteelsTest::SetUp()
{
    BothBackends::SetUp();
    // Without a connection no database is built, and the tests must not touch one.
    if (!connection)
        return;
    app::setCurrentLanguage(app::lang::Czech);
    const auto kind = data::DatabaseKind::Ferrous;
    createGradeDatabase(*connection, kind);
    addGrades(*connection, kind,
              {
                  grade(1, "CZE", "ČSN", "41 2050", "12 050", 1),
                  grade(2, "DEU", "DIN", "17200", "C45", 1),
                  grade(3, "DEU", "DIN", "17200", "28Mn6", 2),
                  grade(4, "GBR", "BS", "970", "080M46", 1),
                  grade(5, "CZE", "ČSN", "41 3180", "13 180", 2),
              });
    // Composition 1 is C 0,42 - 0,50 and Mn 0,5 - 0,8; composition 2 is C 0,24 - 0,31 and Mn 1,3 -
    // 1,65.
    addCompositions(
        *connection, kind,
        {{1, {{"C", 0.42, 0.5}, {"Mn", 0.5, 0.8}}}, {2, {{"C", 0.24, 0.31}, {"Mn", 1.3, 1.65}}}});
}

} // namespace gradefixture
