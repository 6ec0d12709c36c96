#include "core/equivalents/GradeDatabaseFixture.h"

#include "data/DataSchema.h"
#include "data/SystemSchema.h"
#include "db/Connection.h"
#include "demo/TableWriter.h"

namespace gradefixture
{

void createGradeDatabase(db::Connection& connection, data::DatabaseKind kind)
{
    data::createDataTables(connection, kind);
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
            ElementLimit limit{e};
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

} // namespace gradefixture
