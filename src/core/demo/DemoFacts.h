#pragma once

#include "demo/Composition.h"
#include "demo/Texts.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <vector>

// The facts the demonstration databases are built from, as kept in the fact files (one folder
// per database kind and one for the Czech property pages, each with its SOURCES note).
namespace demo
{

struct CodeText {
    QString code;
    Texts texts;
};

struct GradeFact {
    QString group; // grades of one group are equivalents
    QString country;
    QString standardKind;
    QString standardNumber;
    QString designation;
    QString material;
    QString semiProduct; // non-ferrous only
    Composition composition;
};

struct CountryFact {
    QString code;
    QStringList standardKinds;
};

struct DatabaseFacts {
    std::vector<CountryFact> countries;
    std::vector<CodeText> materials;
    std::vector<CodeText> semiProducts;
    std::vector<GradeFact> grades;
};

struct CzechGradeFact {
    QString designation;
    QString standardNumber;
    QStringList types; // dot codes of the material-type tree
    Texts usage;
    QStringList diagramKinds;
};

// One row of property or heat-treatment values: column name -> value as written.
using PropertyRow = QMap<QString, QString>;

struct CzechFacts {
    std::vector<CzechGradeFact> grades;
    std::vector<CodeText> types;
    std::vector<CodeText> products;
    std::vector<CodeText> executions;
    std::vector<CodeText> conditions;
    std::vector<CodeText> surfaces;
    std::vector<CodeText> sizes;
    std::vector<CodeText> weldability;
    std::vector<CodeText> weldingMethods;
    std::vector<CodeText> mechanicalNotes;
    std::vector<CodeText> heatNotes;
    std::vector<PropertyRow> mechanical; // each with "designation"
    std::vector<PropertyRow> heat;       // each with "designation"
};

// The rows of one grade among property rows.
std::vector<const PropertyRow*> propertyRowsOf(const std::vector<PropertyRow>& rows,
                                               const QString& designation);

// Folder layout: <folder>/ferrous, <folder>/nonferrous, <folder>/czech. Each loader throws
// std::runtime_error when a file or a column is missing.
DatabaseFacts loadDatabaseFacts(const QString& folder, data::DatabaseKind kind);
CzechFacts loadCzechFacts(const QString& folder);

} // namespace demo
