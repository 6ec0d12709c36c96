#pragma once

#include "equivalents/SourceGrades.h"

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

// The similarity codes of a grade: the texts each closed by the character 7.
QStringList similarityCodes(const QString& wer);

// The condition on vse that finds the grades sharing a whole similarity code with the source:
// the code at the start of their characters or right after the character 7 that closes the
// code before, so that a code which is only the ending of a longer code is no match. Empty
// when the source has no code.
QString similarityCondition(const QString& wer);

// `FillEquivalentsBySimilarity`: for each source in order (its group number 1, 2, …) the
// grades of the chosen countries (none: all) other than the source's own country that share
// a similarity code with it, ordered by country and key, into the found table made by
// createSimilarityTable; a source without codes or without a match gets one not-found row
// (country "---", key 0, notFoundText (text 415) as standard and
// designation). Returns how many grades were found in all.
int FillEquivalentsBySimilarity(db::Connection& connection, const EquivalentTables& tables,
                                const std::vector<SourceGrade>& sources,
                                const QStringList& countryCodes, const QString& jazykData,
                                const QString& notFoundText);

} // namespace equivalents
