#pragma once

#include "data/ElementLists.h"
#include "demo/DemoFacts.h"
#include "demo/TableWriter.h"

#include <QHash>
#include <vector>

namespace demo
{

// One row of vse: a designation in one standard of one country.
struct GradeRow {
    int key = 0;
    QString country;
    QString standardKind;
    QString standardNumber;
    QString designation;
    QString similarityCodes; // each code followed by the character 7
    QString material;
    int composition = 0;
    QString semiProduct; // non-ferrous only

    QString norma() const;   // the standard as displayed
    QString normaHl() const; // the standard as searched, and the EN or ISO one it adopts
    QString znac() const;    // the designation as searched
};

// The similarity characters of one code: the code and its closing character 7.
QString similarityCode(const QString& code);

// Writes vse with the search keys of the designations and vse_normy with those of the standards,
// and counts the grades of every country for pocet.
class GradeWriter
{
public:
    GradeWriter(db::Connection& connection, data::DatabaseKind kind);
    void add(const GradeRow& row);
    void finish();
    int countOf(const QString& country) const { return m_counts.value(country); }

private:
    data::DatabaseKind m_kind;
    TableWriter m_writer;
    TableWriter m_standards;
    QHash<QString, int> m_counts;
};

struct CountryKinds {
    QString country;
    QStringList standardKinds; // an empty kind, or none at all, is a row with no kind (NULL)
};

// The rows of zeme for the countries of the facts. India keeps a row without a kind besides
// its IS standards in the ferrous database.
std::vector<CountryKinds> countryKindsOf(const DatabaseFacts& facts, data::DatabaseKind kind);

// zeme (one row per country and kind of standard) and pocet (grades per country). Every
// country of the database gets a count, 0 when it has no grade.
void writeCountryTables(db::Connection& connection, const std::vector<CountryKinds>& countries,
                        const GradeWriter& grades);

} // namespace demo
