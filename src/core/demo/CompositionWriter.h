#pragma once

#include "demo/Composition.h"
#include "demo/TableWriter.h"

namespace demo
{

// Numbers 0 to 27 mean "no usable composition"; real compositions are numbered from here.
constexpr int FirstCompositionNumber = 28;

// Writes compositions: their limits (ocvse_ch) and their texts for the grid (chemsloz) and for
// reports (chstisk).
class CompositionWriter
{
public:
    CompositionWriter(db::Connection& connection, data::DatabaseKind kind);

    void add(int number, const Composition& composition);
    void finish();
    qint64 written() const { return m_limits.rowsWritten(); }

    // The note number of ocvse_p that marks the balance element.
    static constexpr int BalanceNote = 1;

private:
    data::DatabaseKind m_kind;
    TableWriter m_limits;
    TableWriter m_display;
    TableWriter m_print;
};

// The notes of compositions that the limit columns point to (ocvse_p).
void writeCompositionNotes(db::Connection& connection);

} // namespace demo
