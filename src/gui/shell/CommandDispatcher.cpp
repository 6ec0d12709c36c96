#include "CommandDispatcher.h"

#include "ResultWindow.h"

#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace
{

using app::ResultCommand;

// The query-information window is one for the whole program.
void closeQueryInformation()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == QLatin1String("frmDotazy"))
            widget->close();
    }
}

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
    auto plain = [](void (W::*procedure)()) {
        return [procedure](W& w, const C&, bool) { (w.*procedure)(); };
    };
    auto withArgument = [](void (W::*procedure)(bool)) {
        return [procedure](W& w, const C&, bool argument) { (w.*procedure)(argument); };
    };

    m_handlers = {
        {QStringLiteral("Browse"),
         [](W& w, const C& c, bool) {
             w.chooseDisplayItem(c.preset);
             w.Browse();
         }},
        {QStringLiteral("ChSloz"),
         [](W& w, const C& c, bool allRows) {
             w.chooseDisplayItem(c.preset);
             w.ChSloz(allRows);
         }},
        {QStringLiteral("Prvni"),
         [](W& w, const C&, bool) {
             w.setZT(false);
             w.Prvni();
         }},
        {QStringLiteral("Export"),
         [](W& w, const C& c, bool) {
             w.chooseExportOption(c.preset);
             w.Export();
         }},
        {app::CloseQueryInfoCommand,
         [](W& w, const C&, bool) {
             closeQueryInformation();
             w.releaseQueryButton();
         }},
        {app::CloseActiveWindowCommand, [](W& w, const C&, bool) { closeWindow(w); }},
        {QStringLiteral("ZaklTab"), plain(&W::ZaklTab)},
        {QStringLiteral("Druha"), plain(&W::Druha)},
        {QStringLiteral("Fil"), plain(&W::Fil)},
        {QStringLiteral("FilChemSloz"), plain(&W::FilChemSloz)},
        {QStringLiteral("SetrX"), plain(&W::SetrX)},
        {QStringLiteral("ToggleFind"), withArgument(&W::ToggleFind)},
        {QStringLiteral("Najdi_Dalsi"), plain(&W::Najdi_Dalsi)},
        {QStringLiteral("OzVse"), plain(&W::OzVse)},
        {QStringLiteral("OdVse"), plain(&W::OdVse)},
        {QStringLiteral("OznacVse"), withArgument(&W::OznacVse)},
        {QStringLiteral("ToggleShowMarked"), withArgument(&W::ToggleShowMarked)},
        {QStringLiteral("TiskSes"), plain(&W::TiskSes)},
        {QStringLiteral("EkvWER"), plain(&W::EkvWER)},
        {QStringLiteral("EkvCHS"), plain(&W::EkvCHS)},
        {QStringLiteral("MechTep"), plain(&W::MechTep)},
        {QStringLiteral("Dotazy"), plain(&W::Dotazy)},
        {QStringLiteral("Oprava"), plain(&W::Oprava)},
        {QStringLiteral("Ekviv"), plain(&W::Ekviv)},
        {QStringLiteral("Tisk"), plain(&W::Tisk)},
        {QStringLiteral("Prewiev"), plain(&W::Prewiev)},
        {QStringLiteral("Loading"), plain(&W::Loading)},
        {QStringLiteral("Save"), plain(&W::Save)},
        {QStringLiteral("Zrus"), plain(&W::Zrus)},
        {QStringLiteral("Pripoj"), plain(&W::Pripoj)},
    };
}

bool CommandDispatcher::dispatch(ResultWindow& window, const ResultCommand& command,
                                 bool checked) const
{
    const auto handler = m_handlers.constFind(command.name);
    if (handler == m_handlers.constEnd())
        return false;
    // Closing needs nothing of the window; closing the query information belongs to its
    // "Dotazy".
    const QString procedure =
        command.name == app::CloseQueryInfoCommand ? QStringLiteral("Dotazy") : command.name;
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
    case ResultCommand::Argument::NotChecked:
        argument = !checked;
        break;
    }
    (*handler)(window, command, argument);
    return true;
}
