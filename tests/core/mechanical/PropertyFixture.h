#pragma once

#include "support/TestDatabase.h"

// A small ferrous database of Czech grades with property pages, written row by row, so that a
// test states exactly which conditions, values, types and diagrams a grade has. On both
// backends, texts in Czech.
//
// Grades of practm (key, designation, types):
//   1 "12 050"    |1.2.5|1.10|  four combinations in a deep tree; heat treatment in two
//                               combinations; diagrams
//   2 "11 373"    |1.1|         one combination without any code: shown at once, with KV,
//                               several welding methods and two surfaces; one heat-treatment
//                               combination; no diagrams
//   3 "C 45 E"    ||1.21||9.9|  empty pieces and a code without a row; no heat treatment
//   4 "O'Neil_%"  |1.2|         a designation with an apostrophe, "_" and "%"
// Only keys 1 … 4 are Czech grades with properties; key 5 is a German grade.
namespace propertyfixture
{

class PropertyDatabaseTest : public testsupport::BothBackends
{
protected:
    void SetUp() override;
    // Writes a grade of vse as well (the hand-over joins the marks to the table shown).
    void addPractm(int key, const QString& designation, const QString& druh, bool heat,
                   bool diagrams);
    void mechanical(int key, const QVariantList& codes, const QVariantMap& values);
};

// The bytes stored as the diagram picture of that name.
QByteArray pictureOf(const QString& name);

} // namespace propertyfixture
