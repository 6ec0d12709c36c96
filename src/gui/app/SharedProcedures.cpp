/*
 * Free functions by which any window reaches the main window through MdiBrex::instance(); each
 * does nothing while no main window exists, and otherwise forwards to the member of the same name.
 */
#include "SharedProcedures.h"

#include "MdiBrex.h"

#include <QAction>
#include <QWidget>

void EnableFunctionMenus(bool enabled)
{
    if (MdiBrex* main = MdiBrex::instance())
        main->EnableFunctionMenus(enabled);
}

void ShowMechanicalCommands(QWidget* window)
{
    MdiBrex* main = MdiBrex::instance();
    if (!main || !window)
        return;
    // The report window leaves the main window's own commands as they are.
    if (window->objectName() != QLatin1String("frmTiskSestava"))
        main->ShowMechanicalCommandsOfMainWindow();
    // The main window itself has no tlbMV to set.
    if (window == main)
        return;
    // Compared without case, so "brex32_z" counts as the ferrous database too.
    const bool ferrous =
        main->Databaze().compare(QLatin1String("BREX32_Z"), Qt::CaseInsensitive) == 0;
    const QString button = QStringLiteral("tlbMV");
    // Looked for first as an action, then as a widget; a window with neither is left unchanged.
    if (auto* action = window->findChild<QAction*>(button)) {
        action->setVisible(ferrous);
        action->setEnabled(ferrous);
    } else if (auto* widget = window->findChild<QWidget*>(button)) {
        widget->setVisible(ferrous);
        widget->setEnabled(ferrous);
    }
}

void SetBusyCursor(bool busy)
{
    if (MdiBrex* main = MdiBrex::instance())
        main->SetBusyCursor(busy);
}

void ShowProgress(bool show)
{
    if (MdiBrex* main = MdiBrex::instance())
        main->ShowProgress(show);
}

void SetProgress(int value)
{
    if (MdiBrex* main = MdiBrex::instance())
        main->SetProgress(value);
}

void ClearCommandChecks()
{
    if (MdiBrex* main = MdiBrex::instance())
        main->ClearCommandChecks();
}
