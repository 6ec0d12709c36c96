#pragma once

class MdiBrex;
class MdiBrexHost;

// Puts the result windows of this folder at the main window's disposal: its grade-table
// command, country list and country menu open `frmTabZeme`. Call once, after the main window
// is made.
void installResultWindows(MdiBrex& main);

// The one host the main window is to every result window (search windows included).
MdiBrexHost& resultWindowHost(MdiBrex& main);

// The grade table as the main window opens it: countries from the country dialog when
// `fCombo` is set, else the country checked in the country menu.
void openGradeTable(MdiBrex& main);
