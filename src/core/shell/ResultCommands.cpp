/*
 * Holds the command table as one static list, the main window's own rows first, and answers every
 * lookup by scanning it in order. Rows for the active window carry the set of window kinds that
 * offer them. One menu item or toolbar key may appear on several rows with separate kind sets, and
 * `resultRowOf` picks the row the active kind offers, falling back to the first row of that name.
 * The rows built by `own` never match the result-side lookups, and `mainWindowCommandFor` reads
 * only them. So the two sides share names without mixing.
 */
#include "shell/ResultCommands.h"

namespace app
{

namespace
{

using A = ResultCommand::Argument;
using K = WindowKind;

// The kind sets used for `offeredBy` below. `NotEquivalents` takes both equivalents kinds out, so
// neither equivalents window offers a hand-over to an equivalents window.
constexpr WindowKinds Every = WindowKinds::resultWindows();
constexpr WindowKinds NotEquivalents =
    Every.without(K::EquivalentsBySimilarity).without(K::EquivalentsByComposition);
// The mechanical properties show no composition of their own.
constexpr WindowKinds WithComposition = Every.without(K::MechanicalProperties);
// Commands the main window runs itself: no result window offers them.
constexpr WindowKinds NoWindowYet{};
// The report window: in front, it leaves `frm` at "no result window".
constexpr WindowKinds ReportWindow{K::None};

// A command with no argument and no preset unless they are given.
ResultCommand cmd(const char* name, A argument = A::None, const char* preset = "")
{
    return ResultCommand{QLatin1String(name), argument, QLatin1String(preset)};
}

// Rows for the main window get an empty kind set and the main-window receiver. `isResultRow` skips
// them, so they are never offered to or refused by a result window.
CommandRow own(const char* menuItem, const char* toolbarKey, const char* command)
{
    return {QLatin1String(menuItem),
            QLatin1String(toolbarKey),
            cmd(command),
            CommandReceiver::MainWindow,
            NoWindowYet,
            CommandRow::Plain};
}

// Every row built here goes to the active window, and the given kinds decide whether it is
// offered.
CommandRow result(const char* menuItem, const char* toolbarKey, ResultCommand command,
                  WindowKinds offeredBy, int traits = CommandRow::Plain)
{
    return {QLatin1String(menuItem),
            QLatin1String(toolbarKey),
            std::move(command),
            CommandReceiver::ActiveWindow,
            offeredBy,
            traits};
}

// Shared by `mnuKon` and `mnuKo`; its name is the close command the main window carries out
// itself.
const ResultCommand Close{CloseActiveWindowCommand, A::None, {}};

} // namespace

// Where one item has several rows (`mnuChSloz`, `mnuOzVse`, `mnuOdVse`), their kind sets do not
// overlap. The earlier row also serves as the fallback for a kind that neither row offers, so
// reordering such rows changes what a refused item reports.
const QList<CommandRow>& commandTable()
{
    using R = CommandRow;
    static const QList<CommandRow> rows = {
        // The main window's own commands.
        own("mnuKonec", "tlbKonec", "Konec"),
        own("mnuDlazdice", "tlbDlazdice", "TileVertically"),
        own("mnuKaskada", "tlbKaskada", "Cascade"),
        own("mnuIkony", "tlbIkony", "ArrangeIcons"),
        own("mnuNovePrihlaseni", "", "NovePrihlaseni"),
        own("mnuNapoveda", "", "Help"),
        own("mnuNastaveni", "", "Settings"),
        own("mnuPrihlaseniUzivatele", "", "ConnectedWorkstations"),
        own("mnuOAplikaci", "", "About"),

        // The commands of the active result window.
        result("mnuZakl", "tlbZakl", cmd("Browse"), WithComposition, R::DisplayItem),
        result("mnuNorm", "tlbNorm", cmd("ChSloz", A::False), WithComposition, R::DisplayItem),
        result("mnuChSloz", "tlbChSloz", cmd("ChSloz", A::True),
               WithComposition.without(K::FoundStandards), R::DisplayItem),
        // The found standards have one composition layout: that of the current grade.
        result("mnuChSloz", "tlbChSloz", cmd("ChSloz", A::False), {K::FoundStandards},
               R::DisplayItem),
        result("mnuTiskSes", "tlbTiskSes", cmd("TiskSes"), Every.without(K::MechanicalProperties)),
        result("mnuKopiruj", "", cmd("CopyRows"), Every),
        result("mnuOzVse", "tlbOzVse", cmd("OzVse"), Every.without(K::GradeTable)),
        result("mnuOdVse", "tlbOdVse", cmd("OdVse"), Every.without(K::GradeTable)),
        // The grade table marks and unmarks all through one procedure.
        result("mnuOzVse", "tlbOzVse", cmd("OznacVse", A::True), {K::GradeTable}),
        result("mnuOdVse", "tlbOdVse", cmd("OznacVse", A::False), {K::GradeTable}),
        result("mnuSetr", "tlbSetr", cmd("SetrX"), Every),
        result("mnuFil", "tlbFil", cmd("Fil"), Every, R::LongCommand),
        // Grades found by composition are neither filtered by composition nor searched again.
        result("mnuFiltrChS", "", cmd("FilChemSloz"), Every.without(K::FoundStandards)),
        result("mnuVyhl", "tlbVyhl", cmd("ToggleFind", A::NotChecked),
               Every.without(K::FoundStandards), R::CheckButton),
        result("mnuVD", "tlbVD", cmd("Najdi_Dalsi"), Every.without(K::FoundStandards)),
        result("mnuZaklTab", "tlbZaklTab", cmd("ZaklTab"), Every),
        result("mnuP", "tlbP", cmd("Prvni"), Every, R::LongCommand),
        result("mnuD", "tlbD", cmd("Druha"), Every, R::LongCommand),
        result("mnuZobOzn", "tlbZobOzn", cmd("ToggleShowMarked", A::NotChecked), Every,
               R::LongCommand | R::CheckButton),
        result("mnuDotaz", "tlbDotaz", cmd("Dotazy"), Every, R::CheckButton),
        result("mnuNajdi", "tlbNajdi", cmd("Ekviv"),
               {K::EquivalentsBySimilarity, K::EquivalentsByComposition}),
        result("mnuOprava", "tlbOprava", cmd("Oprava"), {K::FoundStandards}),
        // Hand-overs; a window offers one only while the receiving window is there to open.
        result("mnuEkvZP", "tlbEkvZP", cmd("EkvWER"), NotEquivalents, R::LongCommand),
        result("mnuEkvChS", "tlbEkvChS", cmd("EkvCHS"), NotEquivalents, R::LongCommand),
        result("mnuMV", "tlbMV", cmd("MechTep"), Every.without(K::MechanicalProperties),
               R::LongCommand),
        result("mnuKon", "tlbKon", Close, Every),

        // The report window's commands; it writes no kind of its own into `frm`.
        result("mnuTisk", "", cmd("Tisk"), ReportWindow),
        result("mnuPrewiev", "", cmd("Prewiev"), ReportWindow),
        result("mnuLS", "", cmd("Loading"), ReportWindow),
        result("mnuSS", "", cmd("Save"), ReportWindow),
        result("mnuZS", "", cmd("Zrus"), ReportWindow),
        result("mnuND", "", cmd("Pripoj"), ReportWindow),
        result("mnuHTML", "", cmd("Export", A::None, "optHTML"), ReportWindow),
        result("mnuRTF", "", cmd("Export", A::None, "optRTF"), ReportWindow),
        result("mnuTXT", "", cmd("Export", A::None, "optTXT"), ReportWindow),
        result("mnuKo", "", Close, ReportWindow),
    };
    return rows;
}

namespace
{

using Sender = QString CommandRow::*;

bool isResultRow(const CommandRow& row)
{
    return row.receiver == CommandReceiver::ActiveWindow;
}

// Compares the field chosen by the member pointer. For example, `mnuOzVse` for `GradeTable`: the
// first row (`OzVse`) leaves that kind out and is kept as the fallback, and the second row
// (`OznacVse`, True) offers it and is returned. An empty name returns null at once, so an empty
// key never matches the rows that have no button.
const CommandRow* resultRowOf(Sender sender, const QString& name, WindowKind kind)
{
    if (name.isEmpty())
        return nullptr;
    const CommandRow* first = nullptr;
    for (const CommandRow& row : commandTable()) {
        if (!isResultRow(row) || row.*sender != name)
            continue;
        if (row.offeredBy.contains(kind))
            return &row;
        if (!first)
            first = &row;
    }
    return first;
}

// Null means the name sends no result command, for example a main-window item such as `mnuKonec`.
// That counts as offered. Otherwise the answer is whether the row found offers the kind, so a
// fallback row gives false.
bool kindOffersSent(Sender sender, const QString& name, WindowKind kind)
{
    const CommandRow* row = resultRowOf(sender, name, kind);
    return !row || row->offeredBy.contains(kind);
}

} // namespace

const CommandRow* resultRowOfMenuItem(const QString& menuItem, WindowKind kind)
{
    return resultRowOf(&CommandRow::menuItem, menuItem, kind);
}

const CommandRow* resultRowOfToolbarKey(const QString& toolbarKey, WindowKind kind)
{
    return resultRowOf(&CommandRow::toolbarKey, toolbarKey, kind);
}

// Only the name changes: while the query information is open, "Dotazy" becomes the close command.
// The table row itself is copied and never modified.
ResultCommand sentCommand(const CommandRow& row, bool queryInfoOpen)
{
    ResultCommand command = row.command;
    // A second F2 closes the query information instead of opening it again.
    if (command.name == QLatin1String("Dotazy") && queryInfoOpen)
        command.name = CloseQueryInfoCommand;
    return command;
}

// This can return the command of a row the kind does not offer, the fallback. Offering is checked
// separately through `kindOffersMenuItem`.
std::optional<ResultCommand> resultCommandFor(const QString& menuItem, WindowKind frm,
                                              bool queryInfoOpen)
{
    const CommandRow* row = resultRowOfMenuItem(menuItem, frm);
    if (!row)
        return std::nullopt;
    return sentCommand(*row, queryInfoOpen);
}

// Keeps the table order and drops repeats, so `mnuChSloz`, `mnuOzVse` and `mnuOdVse` appear once
// each.
QStringList resultCommandMenuItems()
{
    QStringList items;
    for (const CommandRow& row : commandTable()) {
        if (isResultRow(row) && !row.menuItem.isEmpty() && !items.contains(row.menuItem))
            items << row.menuItem;
    }
    return items;
}

// Only the three display rows match. Both `mnuChSloz` rows share `tlbChSloz`, so either match
// gives the same item. For example, "tlbNorm" gives "mnuNorm" and "tlbFil" gives an empty string.
QString menuItemForDisplayKey(const QString& toolbarKey)
{
    for (const CommandRow& row : commandTable()) {
        if (isResultRow(row) && row.has(CommandRow::DisplayItem) && row.toolbarKey == toolbarKey)
            return row.menuItem;
    }
    return {};
}

// The empty check matters: several own rows have an empty toolbar key, so without it "" would
// match `mnuNovePrihlaseni` and return "NovePrihlaseni".
QString mainWindowCommandFor(const QString& menuItemOrToolbarKey)
{
    if (menuItemOrToolbarKey.isEmpty())
        return {};
    for (const CommandRow& row : commandTable()) {
        if (row.receiver == CommandReceiver::MainWindow &&
            (row.menuItem == menuItemOrToolbarKey || row.toolbarKey == menuItemOrToolbarKey))
            return row.command.name;
    }
    return {};
}

// Matches by procedure name across all rows, ignoring the argument. For example, "ChSloz" is
// offered by `FoundStandards` through its False row.
bool kindOffers(WindowKind kind, const QString& command)
{
    for (const CommandRow& row : commandTable()) {
        if (isResultRow(row) && row.command.name == command && row.offeredBy.contains(kind))
            return true;
    }
    return false;
}

bool kindOffersMenuItem(WindowKind kind, const QString& menuItem)
{
    return kindOffersSent(&CommandRow::menuItem, menuItem, kind);
}

bool kindOffersToolbarKey(WindowKind kind, const QString& toolbarKey)
{
    return kindOffersSent(&CommandRow::toolbarKey, toolbarKey, kind);
}

// An exact, case-sensitive match against the three hand-over names.
std::optional<results::HandOverTarget> handOverTargetOf(const QString& command)
{
    using T = results::HandOverTarget;
    static const QList<std::pair<QString, T>> targets = {
        {QStringLiteral("EkvWER"), T::EquivalentsBySimilarity},
        {QStringLiteral("EkvCHS"), T::EquivalentsByComposition},
        {QStringLiteral("MechTep"), T::MechanicalProperties},
    };
    for (const auto& [name, target] : targets) {
        if (name == command)
            return target;
    }
    return std::nullopt;
}

} // namespace app
