#pragma once

class MdiBrex;

// Installs the update window: the menu items "Z disku" and "Z Internetu" open it, and a data
// phase left pending by an earlier start takes over the start.
void installUpdateWindow(MdiBrex& main);
