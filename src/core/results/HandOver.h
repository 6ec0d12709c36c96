#pragma once

#include <QString>

#include <functional>

namespace results
{

// The windows a result window hands its marked records to.
enum class HandOverTarget {
    EquivalentsBySimilarity,  // `EkvWER`
    EquivalentsByComposition, // `EkvCHS`
    MechanicalProperties,     // `MechTep`
};

// What the receiving window reads the marked records by: the rows of `oznacen` with this
// workstation, window number and table name, joined to the table shown.
struct HandOver {
    QString workstation; // `Uzivatel`
    int window = 0;      // `CisSoub`
    QString baseName;    // the table name the marks are stored under
    QString tableShown;  // the table or history view in front
};

// Opens the receiving window; it has read the marks when it returns.
using HandOverOpener = std::function<void(const HandOver&)>;

} // namespace results
