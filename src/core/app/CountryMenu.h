#pragma once

// The country menu of the main window (`NactiTexty`): the texts of the items
// `mnuZeme(0)` … in menu order. Item 0 is text 145 "<Všechny země>"; every other item is a
// country name that starts with its three-letter code ("AUS - Austrálie"), the same code in
// every language. The list `cmbZeme` adds text 369 "< Výběr >" after the last item.

#include "app/TextTable.h"

#include <QList>
#include <QString>

namespace app
{

// Item 0 of the country menu: all countries.
inline constexpr TextId AllCountriesText = 145_txt;
// The entry after the last country in the country list `cmbZeme`.
inline constexpr TextId CountrySelectionText = 369_txt;

// The text numbers of the country menu in menu order: 30 for the ferrous database
// ("BREX32_Z"), 26 for the non-ferrous one; item 0 is AllCountriesText. Text 369 is not part of
// the list.
QList<int> countryMenuTexts(bool ferrous);

// The country code of a country text: its first three characters.
QString countryCode(const QString& countryText);

} // namespace app
