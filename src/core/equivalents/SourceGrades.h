#pragma once

#include "results/HandOver.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace db
{
class Connection;
}

namespace equivalents
{

class EquivalentTables;

// A grade whose equivalents are searched, with what both searches need of it.
struct SourceGrade {
    QString zeme;
    QString norma;
    QString znacka;
    QString wer; // similarity characters, each code followed by the character 7
    QString mat; // material code
    int cislo_int = 0;
    qint64 key_int = 0;

    // "12 050\r\n(CZE)": the grade as it heads its group of equivalents.
    QString label() const;
    // Composition numbers up to this one stand for "no composition given".
    static constexpr int LastNumberWithoutComposition = 27;
    bool hasComposition() const { return cislo_int > LastNumberWithoutComposition; }
};

// The columns of the source table (zekv3x1): the grade and the meaning of its material in the
// language of jazykData.
QString sourceColumns(const QString& jazykData);

// Makes the source table of the grades marked in a result window (the current grade when it
// marked it for the hand-over), ordered by country and key.
void createSourcesFromMarks(db::Connection& connection, const EquivalentTables& tables,
                            const QString& jazykData, const results::HandOver& marks);
// Makes the source table of every grade of the countries (none: all countries).
void createSourcesOfCountries(db::Connection& connection, const EquivalentTables& tables,
                              const QString& jazykData, const QStringList& countryCodes);

// The source grades marked in the window's source table, by country and key.
std::vector<SourceGrade> markedSources(db::Connection& connection, const EquivalentTables& tables,
                                       const QString& workstation, int window);

// The grade of a key, or the grades of a country with that designation (case ignored), by key;
// empty when there is none.
std::vector<SourceGrade> gradesByKey(db::Connection& connection, qint64 key);
std::vector<SourceGrade> gradesByDesignation(db::Connection& connection, const QString& country,
                                             const QString& designation);

// The composition note of a grade (chstisk) in the language of jazykData; empty when none.
QString compositionNote(db::Connection& connection, const QString& jazykData, qint64 key);

} // namespace equivalents
