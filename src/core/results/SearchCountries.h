#pragma once

#include <QString>
#include <QStringList>

namespace db
{
class Connection;
}

// The countries a search covers, as the search windows name and list them.
namespace results
{

// Every country the database holds grades of, in the order of the rows of a table ordered by
// country: what "all countries" stands for.
QStringList countriesOfDatabase(db::Connection& connection);

// The country line of the query information: "Zem : 'AUT' OR 'CZE' OR ", or for all countries
// "Zem : <Všechny země> OR", in the current language.
QString countryText(const QStringList& chosen);
// The same countries for a person to read in a dialog: "Zem : AUT, CZE" or "Zem : <Všechny
// země>", without the query information's operators.
QString countryCaption(const QStringList& chosen);

// The kinds of standard the countries use, for the pick list of a standard kind: an empty entry
// first, then each kind once, in alphabetical order. No code means every country.
QStringList standardKinds(db::Connection& connection, const QStringList& countryCodes);

} // namespace results
