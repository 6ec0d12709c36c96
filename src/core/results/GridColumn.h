#pragma once

#include "app/TextTable.h"

#include <QString>

namespace results
{

// How a column of a grid takes its width.
enum class ColumnFit {
    Fixed,          // widthTwips
    AtLeastCaption, // widthTwips, or as wide as its caption needs when that is wider
    Contents,       // as wide as its cells need
    Rest,           // a share of what the other columns leave
};

// One column of a grid: the field it shows, its caption from the text table and its size in
// twips of the window's designed size; the widget turns twips into pixels.
struct GridColumn {
    QString field; // column of the result: "zeme", "{JD}vyznam" …
    app::TextId caption;
    int widthTwips = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;  // the text breaks into lines (composition for all rows)
    bool merge = false; // equal cells of neighbouring rows are drawn as one when "Join" is on
    ColumnFit fit = ColumnFit::Fixed;
    int decimals = -1; // a number shown with this many decimals and the reader's decimal mark
};

} // namespace results
