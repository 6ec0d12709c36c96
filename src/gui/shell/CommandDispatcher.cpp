/*
 * Maps command names to handlers that act on a `ResultWindow`, built once into a single shared
 * instance. `dispatch` finds the handler, checks that the window offers the procedure, turns the
 * command's argument kind into a bool and runs the handler. Handlers either call a window
 * procedure, call an operation of the window's command set (skipped when it has none), or hand the
 * grades over to a target taken from the command name.
 */
#include "CommandDispatcher.h"

#include "ResultWindow.h"
#include "results/CommandSet.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace
{

using app::ResultCommand;

// The query-information window is one for the whole program.
void closeQueryInformation()
{
    // Every top-level widget named `frmDotazy` is closed.
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmDotazy"))
            widget->close();
    }
}

// When the widget sits in an MDI subwindow, that subwindow is closed so the frame goes too, not
// only its content.
void closeWindow(ResultWindow& window)
{
    QWidget* widget = window.widget();
    if (auto* child = qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        child->close();
    else
        widget->close();
}

} // namespace

CommandDispatcher::CommandDispatcher()
{
    using W = ResultWindow;
    using C = ResultCommand;
    using S = results::CommandSet;
    // These adapters ignore the command; only the `...With` forms pass on the bool argument.
    auto procedure = [](void (W::*run)()) { return [run](W& w, const C&, bool) { (w.*run)(); }; };
    auto procedureWith = [](void (W::*run)(bool)) {
        return [run](W& w, const C&, bool argument) { (w.*run)(argument); };
    };
    // Operations of the window's command set, run on it directly.
    auto operation = [](void (S::*run)()) {
        return [run](W& w, const C&, bool) {
            // A window without a command set ignores the operation, yet `dispatch` still reports
            // the command as handled.
            if (S* set = w.commandSet())
                (set->*run)();
        };
    };
    auto operationWith = [](void (S::*run)(bool)) {
        return [run](W& w, const C&, bool argument) {
            if (S* set = w.commandSet())
                (set->*run)(argument);
        };
    };
    // `EkvWER`, `EkvCHS` and `MechTep` share this handler. A name without a hand-over target, or a
    // window without a command set, does nothing.
    auto handOver = [](W& w, const C& c, bool) {
        const std::optional<results::HandOverTarget> target = app::handOverTargetOf(c.name);
        if (S* set = w.commandSet(); set && target)
            set->handOver(*target);
    };

    m_handlers = {
        {QStringLiteral("Browse"), operation(&S::Browse)},
        {QStringLiteral("ChSloz"), operationWith(&S::ChSloz)},
        {QStringLiteral("ZaklTab"), operation(&S::ZaklTab)},
        // The previous table, not the base table a `ZaklTab` before asked for.
        {QStringLiteral("Prvni"),
         [](W& w, const C&, bool) {
             if (S* set = w.commandSet()) {
                 // `setZT(false)` comes before `Prvni` so that the earlier `ZaklTab` choice does
                 // not apply to it.
                 set->setZT(false);
                 set->Prvni();
             }
         }},
        {QStringLiteral("Druha"), operation(&S::Druha)},
        {QStringLiteral("OzVse"), operation(&S::OzVse)},
        {QStringLiteral("OdVse"), operation(&S::OdVse)},
        {QStringLiteral("OznacVse"), operationWith(&S::OznacVse)},
        {QStringLiteral("EkvWER"), handOver},
        {QStringLiteral("EkvCHS"), handOver},
        {QStringLiteral("MechTep"), handOver},
        {QStringLiteral("Fil"), procedure(&W::Fil)},
        {QStringLiteral("FilChemSloz"), procedure(&W::FilChemSloz)},
        {QStringLiteral("SetrX"), procedure(&W::SetrX)},
        {QStringLiteral("CopyRows"), procedure(&W::CopyRows)},
        {QStringLiteral("ToggleFind"), procedureWith(&W::ToggleFind)},
        {QStringLiteral("Najdi_Dalsi"), procedure(&W::Najdi_Dalsi)},
        {QStringLiteral("ToggleShowMarked"), procedureWith(&W::ToggleShowMarked)},
        {QStringLiteral("TiskSes"), procedure(&W::TiskSes)},
        {QStringLiteral("Dotazy"), procedure(&W::Dotazy)},
        {app::CloseQueryInfoCommand,
         [](W& w, const C&, bool) {
             // Closes the shared query window and also releases this window's query button.
             closeQueryInformation();
             w.releaseQueryButton();
         }},
        {QStringLiteral("Oprava"), procedure(&W::Oprava)},
        {QStringLiteral("Ekviv"), procedure(&W::Ekviv)},
        {app::CloseActiveWindowCommand, [](W& w, const C&, bool) { closeWindow(w); }},
        {QStringLiteral("Tisk"), procedure(&W::Tisk)},
        {QStringLiteral("Prewiev"), procedure(&W::Prewiev)},
        {QStringLiteral("Loading"), procedure(&W::Loading)},
        {QStringLiteral("Save"), procedure(&W::Save)},
        {QStringLiteral("Zrus"), procedure(&W::Zrus)},
        {QStringLiteral("Pripoj"), procedure(&W::Pripoj)},
        {QStringLiteral("Export"),
         [](W& w, const C& c, bool) {
             // The preset is applied before `Export` runs, so the export uses it.
             w.chooseExportOption(c.preset);
             w.Export();
         }},
    };
}

const CommandDispatcher& CommandDispatcher::shared()
{
    // A function-local static: built on the first call and never rebuilt, so every caller shares
    // one handler table.
    static const CommandDispatcher dispatcher;
    return dispatcher;
}

bool CommandDispatcher::dispatch(ResultWindow& window, const ResultCommand& command,
                                 bool checked) const
{
    // An unknown name returns false, so the caller can tell that nothing handled the command.
    const auto handler = m_handlers.constFind(command.name);
    if (handler == m_handlers.constEnd())
        return false;
    // Closing needs nothing of the window; closing the query information belongs to its
    // "Dotazy".
    const QString procedure =
        command.name == app::CloseQueryInfoCommand ? QStringLiteral("Dotazy") : command.name;
    // Example: the close-query-info command is checked as "Dotazy", and closing the active window
    // is not checked at all.
    if (command.name != app::CloseActiveWindowCommand && !window.offers(procedure))
        return false;
    bool argument = false;
    switch (command.argument) {
    case ResultCommand::Argument::None:
        break;
    case ResultCommand::Argument::True:
        argument = true;
        break;
    case ResultCommand::Argument::False:
        argument = false;
        break;
    // Example: with `checked` true the handler receives false.
    case ResultCommand::Argument::NotChecked:
        argument = !checked;
        break;
    }
    (*handler)(window, command, argument);
    // True means a handler ran, even one that found no command set and did nothing.
    return true;
}
