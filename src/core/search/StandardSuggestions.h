#pragma once

#include "search/DesignationSuggestions.h"

namespace search
{

// At most `limit` standards of the chosen countries (none: all) whose number is nearest to the
// typed one (blanks, dashes and case removed), of the typed kind when one was typed: each as
// "KIND NUMBER" of its search keys, with the countries that have it. Candidates come from the
// index of the standards' numbers by their beginning; nothing is offered without a number or
// for a pattern with a wildcard.
// The kind and number as typed, or taken apart when the whole standard was typed in one field
// ("DIN 17441" as the number or as the kind: "DIN" and "17441"); a kind is what comes before the
// first digit after a blank.
std::pair<QString, QString> typedStandard(const QString& kind, const QString& number);

std::vector<Suggestion> standardSuggestions(db::Connection& connection, const QString& kind,
                                            const QString& number, const QStringList& countryCodes,
                                            int limit = 5);

} // namespace search
