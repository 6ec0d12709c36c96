#pragma once

class MdiBrex;
class ResultWindowHost;

// Puts the mechanical-properties window at the main window's disposal: browsing by material
// type from its Funkce menu (Ctrl+M) and toolbar. The hand-overs of the result windows come
// through their host. Call once, after the main window is made.
void installMechanicalWindow(MdiBrex& main, ResultWindowHost& host);
