#pragma once

#include "app/TextTable.h"

#include <QString>

namespace results
{

// The direction a window's sort command offers next. Every window keeps its own: a new window
// offers descending first, and each sort switches the offer. Rows stay ordered by country
// first; only the order of keys within a country turns.
class SortDirection
{
public:
    // The caption of the sort command: text 215 "descending" or text 515 "ascending".
    app::TextId offered() const;
    // Takes the direction offered and returns its key order ("key_int DESC" or
    // "key_int ASC"); the other direction is offered afterwards.
    QString toggle();
    bool descending() const { return m_descending; }

private:
    bool m_descending = false; // the order in force
};

} // namespace results
