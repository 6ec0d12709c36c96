#pragma once

#include "data/SearchForms.h"

#include <QString>

namespace results
{

// The three fields of the find and filter dialogs.
struct SearchFields {
    QString kind;        // standard kind ("DIN")
    QString number;      // standard number ("17440")
    QString designation; // designation pattern ("X5CrNi*")

    bool isBlank() const
    {
        return kind.trimmed().isEmpty() && number.trimmed().isEmpty() &&
               designation.trimmed().isEmpty();
    }
};

// The condition the fields stand for, over `norma_hl` and `znac`: kind and number in one
// clause, the designation in its search form, "*" as the wildcard, every typed value quoted.
// dots: whether Spanish F and C series drop their dots. Empty when every field is blank.
QString conditionOfFields(const SearchFields& fields,
                          data::SpanishDots dots = data::SpanishDots::Kept);

} // namespace results
