#pragma once

// The country list `cmbZeme` on the main toolbar: what a choice in it opens.

namespace app
{

struct CountryListChoice {
    // The grade table lets the user choose countries (`fCombo`), for the last entry
    // "< Výběr >".
    bool chooseCountries = false;
    // The country menu item to check; -1 for none.
    int checkedCountry = -1;
};

// entryCount counts every entry of the list, "< Výběr >" included.
CountryListChoice countryListChoice(int index, int entryCount);

// Up and Down only scroll the list: the grade table opens on Enter or a click.
bool isScrollKey(int key);

} // namespace app
