#pragma once

#include <QString>
#include <QVariant>

// The forms in which designations, stored standard conditions and composition limits are
// searched and shown. A NULL value from the database is an invalid (null) QVariant.
namespace data
{

// The search form of a designation as stored in column znac: spaces, dashes and bracketed
// parts removed, and for Spanish grades of the F and C series also the dots.
// countryListText: the text currently shown in the main window's country list
// (e.g. "ESP - Španělsko"). NULL gives the empty string.
// A "(" without a closing ")" drops the rest of the text: what follows an open bracket is a
// remark, never part of the designation.
QString NormalizeDesignation(const QVariant& designation,
                             const QString& countryListText = QString());

// What the user typed for a search, recovered from a stored condition. Each value that was
// found keeps its single quotes; the user's wildcard is shown as "*".
struct QueryInfo {
    QString kind;
    QString number;
    QString designation;
};

QueryInfo SplitStandardCondition(const QString& condition);

// One element's limits as display text ("0,10 - 0,25%", "max 0,50%"); a limit that is NULL
// or 0 is not given. Decimal comma in every language.
// Throws std::out_of_range when decimals is outside 0..6 (the caller leaves the cell empty).
QString FormatComposition(const QVariant& sign, const QVariant& minimum, const QVariant& maximum,
                          int decimals);

} // namespace data
