#pragma once

// Qt's own dialogs (open, save, print, preview, page set-up) speak the language of the program:
// the system's translations of Qt are loaded for it, and English needs none.
// Returns whether the dialogs now speak it (false when the translations are not installed).
bool translateQtDialogs(int jazyk);
