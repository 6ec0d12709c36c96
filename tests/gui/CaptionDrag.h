#pragma once

class QHeaderView;
class QSplitter;

namespace guitest
{

// The user drags the right edge of a column's caption `pixels` to the right (left when
// negative), with the mouse events a real drag sends.
void dragCaptionEdge(QHeaderView& header, int section, int pixels);

// The user drags the handle before the splitter's widget `index` `pixels` down or right (up or
// left when negative).
void dragSplitHandle(QSplitter& splitter, int index, int pixels);

} // namespace guitest
