/*
 * Applies keystrokes to a limit cell as pure functions on CellEdit values, and moves the cursor
 * through the limit columns of the entry grid. typeCharacter dispatches on the key. retypeChange
 * reduces an editor's one-step change to the characters that came in and feeds them through
 * typeCharacters, so a paste obeys the same rules as typing.
 */
#include "equivalents/CompositionTyping.h"

namespace equivalents
{
namespace
{

const QChar Comma(QLatin1Char(','));

CellEdit withSelectionRemoved(const CellEdit& edit)
{
    CellEdit out = edit;
    // start and end may arrive in either order or outside the text, so both are clamped. For
    // example, start 5 and end 1 on "12,3" removes positions 1 to 3, leaving "1".
    const int from = qBound(0, qMin(edit.start, edit.end), static_cast<int>(edit.text.size()));
    const int to = qBound(0, qMax(edit.start, edit.end), static_cast<int>(edit.text.size()));
    out.text.remove(from, to - from);
    out.start = out.end = from;
    return out;
}

CellEdit inserted(const CellEdit& edit, QChar c)
{
    CellEdit out = withSelectionRemoved(edit);
    out.text.insert(out.start, c);
    out.start = out.end = out.start + 1;
    return out;
}

CellEdit backspace(const CellEdit& edit)
{
    // With a selection, Backspace removes only the selection and not the character before it.
    if (edit.start != edit.end)
        return withSelectionRemoved(edit);
    CellEdit out = withSelectionRemoved(edit);
    if (out.start == 0)
        return out;
    out.text.remove(out.start - 1, 1);
    out.start = out.end = out.start - 1;
    return out;
}

CellEdit typeDigit(const CellEdit& edit, QChar digit)
{
    CellEdit out = inserted(edit, digit);
    // Typing "1" then "6" gives "16" and then "16,", with the cursor moved to the end even when
    // the digit was inserted earlier in the text.
    if (out.text.size() == 2 && !out.text.contains(Comma)) {
        out.text += Comma;
        out.start = out.end = static_cast<int>(out.text.size());
    }
    return out;
}

CellEdit typeComma(const CellEdit& edit)
{
    const CellEdit out = inserted(edit, Comma);
    // A refused comma returns the original edit unchanged, selection included. "1" accepts a
    // comma, but a comma with more than three characters in total, as in "123,", is refused.
    if (out.text.count(Comma) > 1 || out.text.size() > 3)
        return edit;
    return out;
}

} // namespace

CellEdit typeCharacter(const CellEdit& edit, QChar key)
{
    if (key.unicode() == Backspace)
        return backspace(edit);
    if (key >= QLatin1Char('0') && key <= QLatin1Char('9'))
        return typeDigit(edit, key);
    if (key == Comma || key == QLatin1Char('.'))
        return typeComma(edit);
    return edit;
}

CellEdit typeCharacters(CellEdit edit, const QString& keys)
{
    for (const QChar key : keys)
        edit = typeCharacter(edit, key);
    return edit;
}

CellEdit retypeChange(const QString& before, const QString& after, int cursor)
{
    const int end = qBound(0, cursor, static_cast<int>(after.size()));
    // What follows the cursor was there before; what the two share in front was kept too.
    const QString following = after.mid(end);
    // When the text after the cursor is not the tail of `before`, the change cannot be located, so
    // all of `after` is retyped over `before` with `before` fully selected.
    if (!before.endsWith(following))
        return typeCharacters({before, 0, static_cast<int>(before.size())}, after);
    const int replacedEnd = static_cast<int>(before.size() - following.size());
    int start = 0;
    // The shared prefix is bounded by both the cursor and the end of the replaced range. Example:
    // "12," becoming "12,57" with the cursor at 5 gives start 3, replacedEnd 3 and incoming "57".
    while (start < qMin(end, replacedEnd) && before[start] == after[start])
        ++start;
    const QString incoming = after.mid(start, end - start);
    // Nothing came in, so this was a pure deletion and the editor's result is kept as it is.
    if (incoming.isEmpty())
        return {after, end, end};
    return typeCharacters({before, start, replacedEnd}, incoming);
}

GridCell nextLimitCell(const GridCell& from, int rowCount)
{
    if (rowCount <= 0)
        return from;
    if (from.column < 2)
        return {from.row, 2};
    // The modulo wraps the last row's maximum back to the first row's minimum.
    return {(from.row + 1) % rowCount, 1};
}

GridCell previousLimitCell(const GridCell& from, int rowCount)
{
    if (rowCount <= 0)
        return from;
    if (from.column == 2)
        return {from.row, 1};
    return {(from.row + rowCount - 1) % rowCount, 2};
}

GridCell editableCell(const GridCell& requested)
{
    // Any column below 1, including a negative one, lands on the minimum of the same row.
    if (requested.column < 1)
        return {requested.row, 1};
    return requested;
}

} // namespace equivalents
