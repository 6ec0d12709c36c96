#pragma once

#include "data/ElementLists.h"

// The styles of the program's message box `frmMBox`: which icon and buttons each shows, the
// code each button returns, where everything stands, and which caption the box takes.
// Lengths are twips (15 twips = 1 pixel at 96 dpi).

#include "app/TextTable.h"

#include <QList>
#include <QRect>
#include <QString>

namespace app
{

enum class MessageIcon { None, Question, Information, Critical };

// Result codes of the buttons.
namespace answer
{
inline constexpr int Ok = 1;       // Command1
inline constexpr int Cancel = 2;   // Command2, Command3(2)
inline constexpr int Second = 100; // Command3(1): "all records", non-ferrous metals
inline constexpr int First = 101;  // Command3(0): "marked records", ferrous metals
inline constexpr int Yes = Ok;
} // namespace answer

struct MessageButton {
    QString control; // "Command1", "Command2", "Command3(0)" …
    TextId caption;
    int result;
    int designWidth; // twips
};

struct MessageStyle {
    int style; // 1 to 9
    MessageIcon icon;
    QList<MessageButton> buttons;
    int designWidth; // of the box, twips
    // Style 9 asks for the database kind: the button of the kind in use takes the focus.
    bool asksDatabaseKind = false;
};

// The style table; 0, and any number outside 1 to 9, is style 1.
MessageStyle messageStyle(int style);

struct MessageLayout {
    QSize client;         // the box's inner size
    QRect icon;           // empty without an icon
    QRect text;           // the label; its height is the one measured
    QList<QRect> buttons; // in the order of MessageStyle::buttons
};

// Places the box for a text whose label is textHeight twips high (measured at the label width
// messageTextWidth gives) and buttons at least as wide as their captions need
// (neededButtonWidths, twips, in button order; missing entries need nothing extra). The box is
// at least minimumWidth twips wide, so that its caption is not cut off.
MessageLayout layoutMessage(const MessageStyle& style, int textHeight,
                            const QList<int>& neededButtonWidths = {}, int minimumWidth = 0);

// The width the label gets in a box of the style, before any widening for long captions.
int messageTextWidth(const MessageStyle& style);

// The caption of a box: the one given; else the active window's; but a window that still
// carries a designer's default caption ("Form…", case ignored) gives the main window's.
QString messageBoxCaption(const QString& given, const QString& activeWindowCaption,
                          const QString& mainWindowCaption);

// Style 9: index of the button that takes the focus: the second (non-ferrous) when the
// non-ferrous database is in use, else the first.
int databaseKindFocusButton(data::DatabaseChoice databaze);

} // namespace app
