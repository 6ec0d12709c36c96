#pragma once

#include "mechanical/ConditionTree.h"
#include "mechanical/PropertyTable.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace db
{
class Connection;
}

namespace mechanical
{

// A row of `practm`: a Czech grade with mechanical data.
struct PropertyGrade {
    qint64 key = 0;
    QString zeme;
    QString norma;
    QString znacka;
    QString popis; // name of the usage text
    bool hasDiagrams = false;
    bool hasHeatTreatment = false;
    QString druh; // |1.2|3.1.4|
};

// The grade of that key in `practm`; nullopt when it has no mechanical data.
std::optional<PropertyGrade> readPropertyGrade(db::Connection& connection, qint64 key);

// The basic page of a grade: usage and types, the tree of its test conditions, and its
// values when a single combination leaves nothing to choose.
struct BasicPage {
    QString usage;
    QString types;
    ConditionTree conditions;
    std::vector<PropertyLine> properties; // filled only when conditions.showsAtOnce()
};
BasicPage readBasicPage(db::Connection& connection, const QString& jazykData,
                        const PropertyGrade& grade);

// The heat-treatment page: the product and condition tree, and the table when the grade has
// a single combination of them.
struct HeatTreatmentPage {
    ConditionTree conditions;
    std::vector<PropertyLine> properties;
    bool needsChoice() const { return conditions.combinations > 1; }
};
HeatTreatmentPage readHeatTreatmentPage(db::Connection& connection, const QString& jazykData,
                                        qint64 key);

} // namespace mechanical
