#pragma once

// Which named command each menu item of the "active window" menus sends to the active result
// window, and with what argument. The main window looks the item up here and hands the command
// to its dispatcher; the window itself runs the procedure of that name.

#include <QString>
#include <QStringList>

#include <optional>

namespace app
{

// `frm` of the grade table of countries: it marks and unmarks all records through `OznacVse`.
inline constexpr int GradeTableKind = 7;
// `frm` while no result window is in front.
inline constexpr int NoResultWindowKind = 10;

struct ResultCommand {
    enum class Argument {
        None,
        True,
        False,
        // The negation of the menu item's check mark at the moment it is chosen.
        NotChecked,
    };

    QString name; // the procedure of the receiving window, or one of the main window's own
    Argument argument = Argument::None;
    // What the main window sets on the window before the command: the display item chosen in
    // the `tlbZob` drop-down ("tlbZakl", "tlbNorm", "tlbChSloz") or the export option
    // ("optHTML", "optRTF", "optTXT").
    QString preset;

    bool operator==(const ResultCommand& other) const
    {
        return name == other.name && argument == other.argument && preset == other.preset;
    }
};

// Commands the main window carries out itself rather than the window's procedure.
inline const QString CloseActiveWindowCommand = QStringLiteral("Close");
inline const QString CloseQueryInfoCommand = QStringLiteral("CloseQueryInfo");

// The command of a menu item. frm is the kind code of the active window, queryInfoOpen tells
// whether the query-information window is open. Items that send nothing give nullopt.
std::optional<ResultCommand> resultCommandFor(const QString& menuItem, int frm, bool queryInfoOpen);

// Every menu item that sends a command.
QStringList resultCommandMenuItems();

// `Klikni`: the menu item a display key of a result window's toolbar stands for; empty for any
// other key.
QString menuItemForDisplayKey(const QString& toolbarKey);

} // namespace app
