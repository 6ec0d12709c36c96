#pragma once

#include "demo/DemoFacts.h"
#include "demo/DiagramRenderer.h"
#include "demo/TableWriter.h"

#include <QSet>

namespace demo
{

// A Czech grade of vse together with the property facts it gets.
struct CzechGradeRecord {
    int key = 0;
    QString norma;
    QString normaHl;
    QString designation;
    QString znac;
    QString standardNumber;
    const CzechGradeFact* fact = nullptr; // usage, material types, diagram kinds
    std::vector<const PropertyRow*> mechanical;
    std::vector<const PropertyRow*> heat;
};

// Writes the pages of Czech grades with mechanical data: the grade list (practm), property
// values and their condition combinations (mechvlas, mechstrom), heat treatment (tepvlas),
// usage texts, material types, and the diagram pictures with their index (cskdiagr,
// diagramy). Without a renderer no diagram is written and no grade claims one.
class CzechPropertiesWriter
{
public:
    CzechPropertiesWriter(db::Connection& connection, DiagramRenderer* renderer);

    // The code tables of the property pages and the material-type tree.
    void writeCodeTables(const CzechFacts& facts);
    void add(const CzechGradeRecord& grade);
    void finish();

private:
    void addMechanical(const CzechGradeRecord& grade, const PropertyRow& row);
    void addHeat(const CzechGradeRecord& grade, const PropertyRow& row, int position);
    bool addDiagrams(const CzechGradeRecord& grade);

    db::Connection& m_connection;
    DiagramRenderer* m_renderer;
    TableWriter m_grades;
    TableWriter m_mechanical;
    TableWriter m_combinations;
    TableWriter m_heat;
    TableWriter m_usage;
    TableWriter m_diagramIndex;
    TableWriter m_pictures;
    QSet<QString> m_usageWritten;
    QSet<QString> m_combinationsWritten;
};

} // namespace demo
