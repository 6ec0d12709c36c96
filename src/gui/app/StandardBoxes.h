#pragma once

// The plain system boxes: a warning with a message and its caption (the "message||caption"
// texts come through MessageText and MessageCaption), the server's own words after an error,
// and a Yes/No question. An empty caption is the product caption.

#include <QString>

void ShowWarningBox(const QString& text, const QString& caption = QString());
void ShowPlainBox(const QString& text, const QString& caption = QString());
// True for Yes.
bool AskYesNo(const QString& text, const QString& caption = QString());
