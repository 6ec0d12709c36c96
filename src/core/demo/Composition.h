#pragma once

#include "data/ElementLists.h"

#include <QString>
#include <QVariant>
#include <vector>

namespace demo
{

// The limits of one element in mass %; 0 means "not given".
struct ElementLimit {
    double minimum = 0;
    double maximum = 0;
    int decimals = 0;     // as the standard writes the limits
    bool balance = false; // the base metal: "the rest"
    bool isGiven() const { return minimum != 0 || maximum != 0 || balance; }
};

// One chemical composition of a database kind, its elements in display order.
struct Composition {
    explicit Composition(data::DatabaseKind kind);

    data::DatabaseKind kind;
    std::vector<ElementLimit> elements;
    double othersEach = 0;  // accompanying elements, each (non-ferrous standards)
    double othersTotal = 0; // accompanying elements, total
    int othersDecimals = 0;
    QString note;

    // No limit at all: a designation-only grade, which gets no usable composition.
    bool isEmpty() const;
    // Equal compositions share one number: same limits, same note.
    QString identity() const;
};

// The degree of alloying (StupLeg): 1 unalloyed or pure metal, 2 low-alloyed, 3 high-alloyed.
int alloyClass(const Composition& composition);

// The sign shown before a one-sided limit: "max" or "min"; NULL for a range or nothing.
QVariant limitSign(const ElementLimit& limit);

// Reads a limit written with a decimal point ("0.17", "99.50"); its number of decimals too.
ElementLimit parseLimits(const QString& minimum, const QString& maximum);

} // namespace demo
