/*
 * Reads a grade's stored composition from ocvse_ch and turns it back into a composition entry like
 * one the user typed. readComposition selects three columns per element (minimum, maximum,
 * decimals) in element-list order, plus StupLeg. entryOf formats each stored limit through
 * storedLimitText and writes it into the entry with a decimal comma.
 */
#include "equivalents/SourceComposition.h"

#include "db/Connection.h"

#include <QStringList>

#include <algorithm>

namespace equivalents
{

StoredComposition readComposition(db::Connection& connection, data::DatabaseKind kind, int cisloInt)
{
    const QStringList& elements = data::elementList(kind);
    QStringList columns;
    for (const QString& e : elements)
        columns << e + QStringLiteral("_min") << e + QStringLiteral("_max")
                << e + QStringLiteral("_st");
    StoredComposition composition;
    // The ranges are sized before the query, so a composition that is not found still has one zero
    // range per element and found stays false.
    composition.ranges.resize(static_cast<size_t>(elements.size()));
    const auto rows = connection.rows(QStringLiteral("SELECT ") + columns.join(QLatin1Char(',')) +
                                          QStringLiteral(",StupLeg FROM ocvse_ch WHERE "
                                                         "cislo_int=?"),
                                      {cisloInt});
    if (rows.empty())
        return composition;
    const db::Connection::Row& r = rows.front();
    // Element i sits at columns 3i to 3i+2, so the column list and this indexing must follow the
    // same element order. A null decimals column falls back to 2, the StoredRange default.
    for (size_t i = 0; i < composition.ranges.size(); ++i)
        composition.ranges[i] = {r[3 * i].toDouble(), r[3 * i + 1].toDouble(),
                                 r[3 * i + 2].isNull() ? 2 : r[3 * i + 2].toInt()};
    // StupLeg is the last selected column, after all the element triples.
    composition.stupLeg = r.back().toInt();
    composition.found = true;
    return composition;
}

QString storedLimitText(double value, int decimals)
{
    // A stored 0 means the limit was not given, so it becomes an empty field rather than "0.00".
    if (value == 0)
        return {};
    return QString::number(value, 'f', std::clamp(decimals, 0, 6));
}

CompositionEntry entryOf(const StoredComposition& composition, data::DatabaseKind kind)
{
    CompositionEntry entry(data::elementList(kind));
    // Stops at the shorter of the entry's rows and the stored ranges, so neither list is overrun.
    for (int i = 0; i < entry.rowCount() && i < static_cast<int>(composition.ranges.size()); ++i) {
        const StoredRange& range = composition.ranges[static_cast<size_t>(i)];
        for (const auto& [column, value] : {std::pair{LimitColumn::Minimum, range.minimum},
                                            std::pair{LimitColumn::Maximum, range.maximum}}) {
            QString typed = storedLimitText(value, range.decimals);
            // For example, 0.3 with 2 decimals gives "0.30" and is written as "0,30".
            typed.replace(QLatin1Char('.'), QLatin1Char(','));
            entry.setLimit(i, column, typed);
        }
    }
    return entry;
}

} // namespace equivalents
