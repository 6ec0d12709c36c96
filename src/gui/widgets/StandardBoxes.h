#pragma once

// The plain system boxes: a warning with a message and its caption (the "message||caption"
// texts come through MessageText and MessageCaption), the server's own words after an error,
// and a Yes/No question. An empty caption is the product caption. from: the window that speaks
// (the box's parent); null before any window exists.

#include <QString>

class QWidget;

void ShowWarningBox(QWidget* from, const QString& text, const QString& caption = QString());
void ShowPlainBox(QWidget* from, const QString& text, const QString& caption = QString());
// True for Yes.
bool AskYesNo(QWidget* from, const QString& text, const QString& caption = QString());
