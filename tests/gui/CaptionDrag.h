#pragma once

class QHeaderView;

namespace guitest
{

// The user drags the right edge of a column's caption `pixels` to the right (left when
// negative), with the mouse events a real drag sends.
void dragCaptionEdge(QHeaderView& header, int section, int pixels);

} // namespace guitest
