#pragma once

#include <QString>

// How a composition limit is typed and how the cursor moves through the entry grid. Kept apart
// from any widget so that the rules can be checked key by key.
namespace equivalents
{

// A limit cell being edited: its text and the selected range [start, end) (start == end is a
// plain cursor).
struct CellEdit {
    QString text;
    int start = 0;
    int end = 0;

    static CellEdit atEnd(const QString& text)
    {
        return {text, static_cast<int>(text.size()), static_cast<int>(text.size())};
    }
    bool operator==(const CellEdit& o) const
    {
        return text == o.text && start == o.start && end == o.end;
    }
};

// The Backspace key as a typed character.
inline constexpr char16_t Backspace = u'\b';

// One typed character applied to a limit cell. Digits are taken; a full stop is taken as a
// comma; a comma only as the cell's first comma and while the cell holds at most three
// characters with it; Backspace deletes the selection or the character before the cursor; any
// other character is discarded. After a digit, a cell of exactly two characters without a
// comma gets its comma, so that at most two digits stand before it.
CellEdit typeCharacter(const CellEdit& edit, QChar key);

// A whole sequence of typed characters, one after the other.
CellEdit typeCharacters(CellEdit edit, const QString& keys);

// A change the cell's editor made in one step (a typed character, a paste, a drop): `before`
// became `after`, with the cursor at `cursor` just behind what came in. The characters that came
// in are typed over what they replaced, key by key, so that pasted text is taken, cut or refused
// as typed text is; a change that only removes characters stands. When nothing that came in is
// taken, the result is `before` with its replaced range still selected.
CellEdit retypeChange(const QString& before, const QString& after, int cursor);

// A cell of the entry grid: column 0 is the element, 1 the minimum, 2 the maximum.
struct GridCell {
    int row = 0;
    int column = 1;
    bool operator==(const GridCell& o) const { return row == o.row && column == o.column; }
};

// Where Tab (and Enter, which acts as Tab) goes: from the minimum to the maximum of the row,
// from the maximum to the minimum of the next row, after the last row back to the first.
GridCell nextLimitCell(const GridCell& from, int rowCount);

// Where Shift+Tab goes: the other way round.
GridCell previousLimitCell(const GridCell& from, int rowCount);

// The cell that takes the focus when the user moves to `requested`: the element column is
// never edited, so moving into it lands on the row's minimum.
GridCell editableCell(const GridCell& requested);

} // namespace equivalents
