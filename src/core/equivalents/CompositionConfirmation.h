#pragma once

namespace equivalents
{

class CompositionEntry;

// What confirming a composition entry came to.
struct Confirmation {
    enum class Outcome {
        NothingEntered,      // no limit: the dialog stays as it is, without a message
        MinimumAboveMaximum, // text 422; the row keeps the focus
        NothingFound,        // text 508; the dialog stays with the entry
        Failed,              // the server failed, which was said; the dialog stays
        Accepted,            // the dialog closes
    };
    Outcome outcome = Outcome::NothingEntered;
    int row = -1;       // the row at fault
    int textNumber = 0; // the message to show, 0 for none

    static Confirmation accepted() { return {Outcome::Accepted, -1, 0}; }
    static Confirmation nothingFound() { return {Outcome::NothingFound, -1, 508}; }
    static Confirmation failed() { return {Outcome::Failed, -1, 0}; }
};

// The checks every purpose of the entry makes first: a cell holding only a comma becomes empty;
// an entry without limits, or with a minimum above its maximum, is refused. Accepted when the
// entry can be used.
Confirmation checkEntry(CompositionEntry& entry);

} // namespace equivalents
