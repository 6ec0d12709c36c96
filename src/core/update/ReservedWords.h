#pragma once

#include <QStringView>

namespace update
{

// Whether either backend reserves the word, so that a table, column or index of that name would
// fail inside the update's transaction (or, on the embedded store, mean its row number) instead
// of being refused with the package.
bool isReservedWord(QStringView word);

} // namespace update
