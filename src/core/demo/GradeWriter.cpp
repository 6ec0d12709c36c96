/*
 * Turns each grade row into one row of vse and one row of vse_normy per standard key of its
 * searched standard form, counting grades per country as it goes. writeCountryTables reads those
 * counts for pocet, so it must run after the last add. The values built in add follow the column
 * order of gradeColumns, with the non-ferrous column v placed before znac_s in both. finish must
 * be called so that buffered rows reach their tables.
 */
#include "demo/GradeWriter.h"

#include "data/GradeQueries.h"
#include "data/SearchForms.h"
#include "data/SearchKeys.h"

namespace demo
{
namespace
{

// The order here must match the order of values in GradeWriter::add; TableWriter throws
// logic_error when the counts differ.
QStringList gradeColumns(data::DatabaseKind kind)
{
    QStringList columns = {
        QStringLiteral("zeme"),   QStringLiteral("norma"),     QStringLiteral("norma_hl"),
        QStringLiteral("znacka"), QStringLiteral("znac"),      QStringLiteral("wer"),
        QStringLiteral("mat"),    QStringLiteral("cislo_int"), QStringLiteral("key_int")};
    if (kind == data::DatabaseKind::NonFerrous)
        columns << QStringLiteral("v");
    columns << QStringLiteral("znac_s");
    return columns;
}

// Empty text is stored as SQL NULL, so a grade without a material has NULL in mat rather than an
// empty string.
QVariant textOrNull(const QString& text)
{
    return text.isEmpty() ? QVariant() : QVariant(text);
}

} // namespace

QString GradeRow::norma() const
{
    // Kind "ČSN" with number "41 2050" gives "ČSN 41 2050"; a standard without a number shows its
    // kind alone.
    return standardNumber.isEmpty() ? standardKind
                                    : standardKind + QLatin1Char(' ') + standardNumber;
}

// A national adoption of a European or international standard ("ÖNORM EN 10088-3") is found
// under the adopted standard too.
QString GradeRow::normaHl() const
{
    QString forms = data::standardSearchForm(standardKind, standardNumber);
    // For kind "ÖNORM" and number "EN 10088-3", space is 2 and adoptedKind is "EN", so the search
    // form of "EN" "10088-3" is appended. With no space, indexOf gives -1 and the test fails; a
    // leading space gives 0 and is skipped too.
    const qsizetype space = standardNumber.indexOf(QLatin1Char(' '));
    const QString adoptedKind = standardNumber.left(space);
    if (space > 0 && (adoptedKind == QLatin1String("EN") || adoptedKind == QLatin1String("ISO")))
        forms += data::standardSearchForm(adoptedKind, standardNumber.mid(space + 1));
    return forms;
}

// Spanish F and C series are stored without their dots, as a search among Spanish grades
// types them.
QString GradeRow::znac() const
{
    return data::NormalizeDesignation(designation, country == QLatin1String("ESP")
                                                       ? data::SpanishDots::Dropped
                                                       : data::SpanishDots::Kept);
}

QString similarityCode(const QString& code)
{
    return code + QChar(7);
}

GradeWriter::GradeWriter(db::Connection& connection, data::DatabaseKind kind)
    : m_kind(kind), m_writer(connection, QStringLiteral("vse"), gradeColumns(kind)),
      m_standards(connection, QStringLiteral("vse_normy"),
                  {QStringLiteral("key_int"), QStringLiteral("norma_s"), QStringLiteral("cislo_s")})
{
}

void GradeWriter::add(const GradeRow& row)
{
    QVariantList values = {row.country,
                           row.norma(),
                           row.normaHl(),
                           row.designation,
                           row.znac(),
                           row.similarityCodes,
                           textOrNull(row.material),
                           row.composition,
                           row.key};
    if (m_kind == data::DatabaseKind::NonFerrous)
        values << textOrNull(row.semiProduct);
    // The search key is taken from the searched designation, so the Spanish dot rule of znac
    // applies to it as well.
    values << data::searchKey(row.znac());
    m_writer.add(values);
    // One vse_normy row for each key that standardKeys finds in the searched form, which for an
    // adoption also holds the adopted EN or ISO standard.
    for (const data::StandardKey& key : data::standardKeys(row.normaHl()))
        m_standards.add({row.key, key.standard, textOrNull(key.number)});
    // countOf reads this; a country that never got a grade yields 0 from QHash::value.
    ++m_counts[row.country];
}

void GradeWriter::finish()
{
    m_writer.finish();
    m_standards.finish();
}

std::vector<CountryKinds> countryKindsOf(const DatabaseFacts& facts, data::DatabaseKind kind)
{
    std::vector<CountryKinds> out;
    for (const CountryFact& c : facts.countries) {
        CountryKinds k{c.code, c.standardKinds};
        // The empty kind goes first and becomes a NULL druh through textOrNull, next to India's
        // listed kinds.
        if (kind == data::DatabaseKind::Ferrous && c.code == QLatin1String("IND"))
            k.standardKinds.prepend(QString());
        out.push_back(k);
    }
    return out;
}

void writeCountryTables(db::Connection& connection, const std::vector<CountryKinds>& countries,
                        const GradeWriter& grades)
{
    TableWriter zeme(connection, QStringLiteral("zeme"),
                     {QStringLiteral("zeme"), QStringLiteral("druh")});
    TableWriter pocet(connection, QStringLiteral("pocet"),
                      {QStringLiteral("zeme"), QStringLiteral("pocet")});
    for (const CountryKinds& c : countries) {
        // A country without kinds still gets one zeme row, with NULL druh.
        if (c.standardKinds.isEmpty())
            zeme.add({c.country, QVariant()});
        for (const QString& kind : c.standardKinds)
            zeme.add({c.country, textOrNull(kind)});
        pocet.add({c.country, grades.countOf(c.country)});
    }
    zeme.finish();
    pocet.finish();
}

} // namespace demo
