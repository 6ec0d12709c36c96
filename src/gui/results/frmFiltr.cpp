/*
 * Accepting a filter condition hides the dialog, lets pending non-input events run, closes it as
 * accepted, and only then passes the condition to the window's Predej.
 */
#include "frmFiltr.h"

#include "ResultWindowBase.h"
#include "app/TextTable.h"

#include <QCoreApplication>

frmFiltr::frmFiltr(ResultWindowBase& window)
    : FindFilterDialog(window, app::txt(214), app::txt(348))
{
    setObjectName(QStringLiteral("frmFiltr"));
}

void frmFiltr::acceptCondition(const QString& condition)
{
    hide();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QDialog::accept();
    window().Predej(condition);
}
