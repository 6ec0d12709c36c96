#pragma once

// The procedures every window calls on the main window, by their names.

class QWidget;

void EnableFunctionMenus(bool enabled);
// `mnuMechVlast`, `mnuMV` and the window's own "tlbMV" button only while the ferrous database
// is in use; the report window leaves the main menu alone.
void ShowMechanicalCommands(QWidget* window);
void SetBusyCursor(bool busy);
void ShowProgress(bool show);
void SetProgress(int value);
void ClearCommandChecks();
