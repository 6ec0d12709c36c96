/*
 * Maps a choice in the country list: the last entry opens the country choice, and any other entry
 * checks the menu item at its index.
 */
#include "shell/CountryListChoice.h"

#include <Qt>

namespace app
{

CountryListChoice countryListChoice(int index, int entryCount)
{
    CountryListChoice choice;
    if (index == entryCount - 1)
        choice.chooseCountries = true;
    else
        choice.checkedCountry = index;
    return choice;
}

bool isScrollKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down;
}

} // namespace app
