#pragma once

#include "data/ElementLists.h"
#include "equivalents/SourceGrades.h"

#include <QString>
#include <QStringList>

namespace db
{
class Connection;
}

namespace equivalents
{

class CompositionEntry;
class EquivalentTables;

// What a search for equivalents by composition compares with.
struct CompositionRequest {
    SourceGrade source;
    CompositionEntry const* entry = nullptr; // the composition the user confirmed
    data::DatabaseKind kind = data::DatabaseKind::Ferrous;
    int stupLeg = 0;          // the source's class; 0 for none
    QStringList countryCodes; // none: every country
    QString jazykData;
};

// `FillEquivalentsByComposition`: makes the found table anew with the grades of the chosen
// countries other than the source's, of the source's material code, whose composition meets
// the entry at grade 6 with the residual limits and the source's class; then grades each by
// the tightest grade (5 down to 1) whose tolerance its composition meets. Every condition is
// built before the first statement, so an entry without any limit is refused
// (std::invalid_argument) with no table touched. Returns how many grades were found.
int FillEquivalentsByComposition(db::Connection& connection, const EquivalentTables& tables,
                                 const CompositionRequest& request);

} // namespace equivalents
