#pragma once

class MdiBrex;
class ResultWindowHost;

// Puts the equivalents windows at the main window's disposal: by similarity characters
// (Ctrl+Z) and by chemical composition (Ctrl+S) of its Funkce menu. The hand-overs of the
// result windows come through their host. Call once, after the main window is made.
void installEquivalentsWindows(MdiBrex& main, ResultWindowHost& host);
