#pragma once

// The window number `CisSoub` of a result window: the smallest number no open window of this
// program holds. It names the window's working objects, its files and its rows of marks, so
// two open windows never share one.
namespace results
{

int takeWindowNumber();
// The window is closing: its number may be taken again.
void releaseWindowNumber(int number);

} // namespace results
