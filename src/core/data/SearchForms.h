#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

// The forms in which designations, stored standard conditions and composition limits are
// searched and shown. A NULL value from the database is an invalid (null) QVariant.
namespace data
{

// Whether the dots of Spanish designations of the F and C series are dropped: they are stored
// without them, so a search among countries that include Spain drops them too.
enum class SpanishDots { Kept, Dropped };

// Dropped when ESP is among the chosen country codes; no code means all countries, and Spain
// is one of them.
SpanishDots spanishDotsAmong(const QStringList& chosenCountries);

// The search form of a designation as stored in column znac: spaces, dashes and bracketed
// parts removed, and for Spanish grades of the F and C series also the dots. NULL gives the
// empty string.
// A "(" without a closing ")" drops the rest of the text: what follows an open bracket is a
// remark, never part of the designation.
QString NormalizeDesignation(const QVariant& designation, SpanishDots dots = SpanishDots::Kept);

// What the user typed for a search, recovered from a stored condition. Each value that was
// found keeps its single quotes; the user's wildcard is shown as "*".
struct QueryInfo {
    QString kind;
    QString number;
    QString designation;
};

QueryInfo SplitStandardCondition(const QString& condition);

// One element's limits as display text ("0,10 - 0,25%", "max 0,50%"); a limit that is NULL
// or 0 is not given. A decimal comma, or the mark the reader's language writes (English: a
// point). Throws std::out_of_range when decimals is outside 0..6 (the caller leaves the cell
// empty).
QString FormatComposition(const QVariant& sign, const QVariant& minimum, const QVariant& maximum,
                          int decimals, QChar decimalMark = QLatin1Char(','));

} // namespace data
