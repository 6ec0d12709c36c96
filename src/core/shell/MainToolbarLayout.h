#pragma once

// The main window's toolbar as data: every button in toolbar order with the menu item it stands
// for and the text of its tip. The shortcut a tip names is read from that menu item, so a tip
// cannot promise a key the menus do not answer.

#include "app/TextTable.h"

#include <QList>
#include <QString>

namespace app
{

struct ToolbarButton {
    QString key;      // objectName of the button ("tlbZkusmo" … "tlbKonec")
    QString menuItem; // the menu item that sends the same command
    TextId tip;       // what the button does, in words
};

// The buttons in toolbar order.
const QList<ToolbarButton>& mainToolbarButtons();

// A caption as plain words: the mnemonic marks of a menu caption ("&Find") are dropped and a
// doubled one ("&&") stays a single "&".
QString withoutMnemonic(const QString& caption);

// A tool tip: the caption in plain words and the shortcut, if any, in the program's spelling
// "Find (Ctrl + F)".
QString toolTipText(const QString& caption, const QString& shortcut);

// The tool tip and the status tip of a main toolbar button in the current language.
QString toolTipOf(const ToolbarButton& button);
QString statusTipOf(const ToolbarButton& button);

} // namespace app
