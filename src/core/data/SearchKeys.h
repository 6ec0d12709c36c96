#pragma once

#include "db/ConnectionParams.h"

#include <QList>
#include <QString>

// The stored search keys of designations and standards, and the index ranges they allow. A key
// is the search form with every letter folded and then written in capitals ("čsn" and "ČSN"
// both give "ČSN"), so that a plain binary comparison of keys finds at least what the
// case-insensitive LIKE of a condition finds; the condition itself still decides every row.
namespace data
{

QString searchKey(const QString& text);

// One standard of a grade as its search keys: vse_normy.norma_s is "KIND" 8 "NUMBER|" and
// vse_normy.cislo_s is "NUMBER|".
struct StandardKey {
    QString standard;
    QString number;
    bool operator==(const StandardKey&) const = default;
};

// The standards that norma_hl holds (7 KIND 8 NUMBER "|", one after another) as keys.
QList<StandardKey> standardKeys(const QString& normaHl);

// Terms that narrow a condition made by designationCondition or standardCondition to an index
// range of the stored keys, to be ANDed to it. A designation that starts with a wildcard is
// narrowed by the trigram index where it has a run of three fixed characters. Empty for any
// other pattern or shape: the condition then runs on its own.
QString indexRangeOf(const QString& condition, db::Backend backend);

// For a condition of designationCondition on any table of grades (a window's filter of its own
// rows): a range of the case-insensitive column znac that its index serves. Only for a fixed
// beginning of plain ASCII, which both servers fold alike; empty otherwise.
QString caseInsensitiveRangeOf(const QString& condition, db::Backend backend);

} // namespace data
