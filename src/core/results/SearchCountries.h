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

// The countries a search by designation or standard covers: the chosen ones, or, when the user
// chose all countries (no code), the fixed list of all searched countries.
QStringList searchedCountryCodes(const QStringList& chosen);

// The country line of the query information: "Zem : 'AUT' OR 'CZE' OR ", or for all countries
// "Zem : <Všechny země> OR", in the current language.
QString countryText(const QStringList& chosen);

// The kinds of standard the countries use, for the pick list of a standard kind: an empty entry
// first, then each kind once, in alphabetical order. No code means every country.
QStringList standardKinds(db::Connection& connection, const QStringList& countryCodes);

} // namespace results
