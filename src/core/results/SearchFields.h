#pragma once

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
// countryListText: the text of the main window's country list (Spanish designations).
// Empty when every field is blank.
QString conditionOfFields(const SearchFields& fields, const QString& countryListText = QString());

} // namespace results
