#pragma once

// Every command of the main window's menus and toolbar and of the result windows' toolbars in
// one table: the menu item and the toolbar key that send it, what it runs, who runs it and, for
// a result window's command, the window kinds that offer it. The main window sends a result
// command to the active window, which runs it when its kind offers it; the windows' toolbars,
// the popup menu and the keys a window answers itself all follow the same rows. A command is a
// row here and its handler; a window offers commands by its kind, as data.

#include "app/WindowKind.h"
#include "results/HandOver.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace app
{

struct ResultCommand {
    enum class Argument {
        None,
        True,
        False,
        // The negation of the sender's check mark at the moment it is chosen.
        NotChecked,
    };

    QString name; // the procedure of the receiving window, or one of the main window's own
    Argument argument = Argument::None;
    // What the main window sets on the window before the command: the export option of the
    // report window ("optHTML", "optRTF", "optTXT").
    QString preset;

    bool operator==(const ResultCommand& other) const
    {
        return name == other.name && argument == other.argument && preset == other.preset;
    }
};

// Commands the main window carries out itself rather than the window's procedure.
inline const QString CloseActiveWindowCommand = QStringLiteral("Close");
inline const QString CloseQueryInfoCommand = QStringLiteral("CloseQueryInfo");

enum class CommandReceiver {
    ActiveWindow, // the active result window (or the report window), by the procedure's name
    MainWindow,   // the main window itself
};

struct CommandRow {
    enum Trait {
        Plain = 0,
        DisplayItem = 1, // an item of the `tlbZob` drop-down, also sent by `Klikni`
        LongCommand = 2, // its toolbar button is not answered while another command runs
        CheckButton = 4, // its button is down while its mode is on; its menu item is checked
    };

    QString menuItem;   // the main window's menu item; empty when no item sends it
    QString toolbarKey; // the key on the receiver's toolbar; empty when no button sends it
    ResultCommand command;
    CommandReceiver receiver = CommandReceiver::ActiveWindow;
    // The result window kinds that offer the command; none for the main window's own.
    WindowKinds offeredBy;
    int traits = Plain;

    bool has(Trait trait) const { return (traits & trait) != 0; }
};

// The whole table, the main window's own commands first.
const QList<CommandRow>& commandTable();

// The row of a result command that a menu item or a key of a result window's toolbar sends to a
// window of the kind: the row the kind offers, else the first row of that item or key (which the
// window then refuses). Null when it sends no result command.
const CommandRow* resultRowOfMenuItem(const QString& menuItem, WindowKind kind);
const CommandRow* resultRowOfToolbarKey(const QString& toolbarKey, WindowKind kind);

// What a row sends: a second query-information command closes the query information instead.
ResultCommand sentCommand(const CommandRow& row, bool queryInfoOpen);

// The command of a menu item for the active window of kind frm; queryInfoOpen tells whether the
// query-information window is open. Items that send nothing to a result window give nullopt.
std::optional<ResultCommand> resultCommandFor(const QString& menuItem, WindowKind frm,
                                              bool queryInfoOpen);

// Every menu item that sends a result command, once.
QStringList resultCommandMenuItems();

// `Klikni`: the menu item a display key of a result window's toolbar stands for; empty for any
// other key.
QString menuItemForDisplayKey(const QString& toolbarKey);

// The main window's own command of one of its menu items or toolbar keys; empty for none.
QString mainWindowCommandFor(const QString& menuItemOrToolbarKey);

// Whether a window of the kind offers the command of that name.
bool kindOffers(WindowKind kind, const QString& command);
// Whether a window of the kind offers what a menu item or a toolbar key sends; true for an item
// or key that sends no result command.
bool kindOffersMenuItem(WindowKind kind, const QString& menuItem);
bool kindOffersToolbarKey(WindowKind kind, const QString& toolbarKey);

// The window a hand-over command (`EkvWER`, `EkvCHS`, `MechTep`) opens; nullopt for any other.
std::optional<results::HandOverTarget> handOverTargetOf(const QString& command);

} // namespace app
