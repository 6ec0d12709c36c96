#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace db
{
class Connection;
}

namespace search
{

// A designation or a standard that exists, offered when what was typed finds nothing: as
// shown, with the countries (among those chosen) that have it and what a search for it types.
struct Suggestion {
    QString designation;
    QString key; // its search key (vse.znac_s, or the number of vse_normy.cislo_s)
    QStringList countries;
    int distance = 0;
    // A standard: its kind and number as the search by standard takes them.
    QString standardKind;
    QString standardNumber;
};

// The edit distance of two texts: insertions, deletions and substitutions of one character.
int editDistance(const QString& a, const QString& b);

// The candidates near enough to the key to be offered (one edit in a short key, up to three in
// a long one), nearest first: by edit distance, then by the longer common beginning, then by
// the nearer length. At most
// `limit`, with designation and countries still empty.
std::vector<Suggestion> nearestKeys(const QString& key, const QStringList& candidates, int limit);

// At most `limit` designations of the chosen countries (none: all) nearest to the typed one
// after its search form (blanks, dashes and case removed): by edit distance, then by the longer
// common beginning. The candidates come from the index of the keys only, by their beginning
// and by pieces of the key (the trigram index), never from a pass over every grade; a typed
// text with a wildcard gets none.
std::vector<Suggestion> designationSuggestions(db::Connection& connection, const QString& typed,
                                               const QStringList& countryCodes, int limit = 5);

} // namespace search
