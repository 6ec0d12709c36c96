#pragma once

#include "data/ElementLists.h"
#include "demo/GradeWriter.h"
#include "support/TestDatabase.h"

#include <QVariant>
#include <vector>

namespace db
{
class Connection;
}

// Small grade databases written row by row, so that a test states exactly which grades and
// compositions it searches.
namespace gradefixture
{

struct ElementLimit {
    ElementLimit(QString element, double minimum = 0, double maximum = 0, int decimals = 2,
                 QVariant sign = {}, int note = 0)
        : element(std::move(element)), minimum(minimum), maximum(maximum), decimals(decimals),
          sign(std::move(sign)), note(note)
    {
    }

    QString element;
    double minimum = 0;
    double maximum = 0;
    int decimals = 2;
    QVariant sign; // shown before the value ("max")
    int note = 0;  // number of the element's note in ocvse_p
};

struct CompositionRecord {
    CompositionRecord(int number, std::vector<ElementLimit> limits, QVariant others = {})
        : number(number), limits(std::move(limits)), others(std::move(others))
    {
    }

    int number = 0;
    std::vector<ElementLimit> limits; // every other element has 0 for both limits
    QVariant others;                  // ostatni
    QVariant accompanyingSign;        // dopr_zn
    QVariant accompanyingSingle;      // dopr_jed
    QVariant accompanyingTotal;       // dopr_cel
    int accompanyingDecimals = 2;     // dopr_st
};

// The data tables of the kind, the view of grades with their limits and the marks table.
void createGradeDatabase(db::Connection& connection, data::DatabaseKind kind);
void addGrades(db::Connection& connection, data::DatabaseKind kind,
               const std::vector<demo::GradeRow>& grades);
void addCompositions(db::Connection& connection, data::DatabaseKind kind,
                     const std::vector<CompositionRecord>& compositions);
// One note of ocvse_p, in Czech and English.
void addElementNote(db::Connection& connection, int number, const QString& czech,
                    const QString& english);
// A grade of one standard: key, country, kind and number of the standard, designation,
// composition number.
demo::GradeRow grade(int key, const char* country, const char* kind, const char* number,
                     const char* designation, int composition);

// On both backends, texts in Czech, the ferrous database with five grades of CZE, DEU and GBR
// (keys 1 … 5), each of one of two carbon steels: C 0,42 - 0,50 (keys 1, 2, 4) and
// C 0,24 - 0,31 (keys 3, 5). Carbon between 0,2 and 0,5 finds them all.
class CarbonSteelsTest : public testsupport::BothBackends
{
protected:
    void SetUp() override;
};

} // namespace gradefixture
