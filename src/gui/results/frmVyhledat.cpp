/*
 * Runs the find dialog's condition through the window's commands and keeps or closes the dialog by
 * the outcome. Cancelling unchecks the find menu item and sets the progress back to 0.
 */
#include "frmVyhledat.h"

#include "ResultWindowBase.h"
#include "app/TextTable.h"
#include "widgets/FrmMBox.h"

#include <QAction>
#include <QGuiApplication>

frmVyhledat::frmVyhledat(ResultWindowBase& window)
    : FindFilterDialog(window, QString(app::txt(243)).remove(QLatin1Char('&')), app::txt(349))
{
    setObjectName(QStringLiteral("frmVyhledat"));
}

void frmVyhledat::acceptCondition(const QString& condition)
{
    // Progress 2 stays set when the find succeeds; the other two outcomes set it back to 0.
    window().host().setProgress(2);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const results::FindResult result = window().commands().Otevri_Vyhl_Rec(condition);
    QGuiApplication::restoreOverrideCursor();
    switch (result) {
    case results::FindResult::Found:
        QDialog::accept();
        break;
    case results::FindResult::NothingFound:
        window().host().setProgress(0);
        ShowMessage(this, app::txt(501));
        QDialog::reject();
        break;
    case results::FindResult::Failed:
        // The entry stays for a correction or Close.
        window().host().setProgress(0);
        break;
    }
}

void frmVyhledat::reject()
{
    // The menu item is optional: without it only the progress is reset before the dialog closes.
    if (QAction* find = window().host().menuItem(QStringLiteral("mnuVyhl")))
        find->setChecked(false);
    window().host().setProgress(0);
    QDialog::reject();
}
