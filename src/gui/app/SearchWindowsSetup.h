#pragma once

#include "search/SearchWindow.h"

class MdiBrex;
class ResultWindowHost;

// Puts the search windows at the main window's disposal: the searches by designation, by
// standard and by chemical composition of its Funkce menu, and the check of a heat analysis. Call
// once, after the main window is made, with the host its result windows share.
void installSearchWindows(MdiBrex& main, ResultWindowHost& host);

// The search window as the main window opens it: the country dialog first (cancelled: no
// window), then the input form in front.
void openSearchWindow(MdiBrex& main, ResultWindowHost& host, search::SearchMode mode);
