/*
 * Builds the warning, plain and Yes/No boxes on one QMessageBox routine and hands each to
 * MessageBoxSeam, so tests can record and answer them. A box gets one button (OK) or two (Yes,
 * No), with the first as default. The result is Ok only when that first button was the one
 * clicked, so any other way of closing the box counts as Cancel.
 */
#include "widgets/StandardBoxes.h"

#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "widgets/MessageBoxSeam.h"

#include <QMessageBox>
#include <QPushButton>

namespace
{

QString captionOr(const QString& caption)
{
    // Text 100 of the text table is used when the caller gives no caption.
    return caption.isEmpty() ? app::txt(100) : caption;
}

// Runs one standard box; returns the code of the button pressed.
int runBox(QWidget* from, QMessageBox::Icon icon, const QString& text, const QString& caption,
           bool yesNo, ShownMessage::Kind kind)
{
    // The parent is the top-level window of the widget that speaks, not the widget itself; with no
    // widget the box has no parent.
    QMessageBox box(icon, captionOr(caption), text, QMessageBox::NoButton,
                    from ? from->window() : nullptr);
    box.setObjectName(QStringLiteral("standardBox"));
    // Plain text, so a message containing markup characters is shown as written.
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(yesNo ? app::txt(676) : app::txt(236),
                                       yesNo ? QMessageBox::YesRole : QMessageBox::AcceptRole);
    QPushButton* second = yesNo ? box.addButton(app::txt(677), QMessageBox::NoRole) : nullptr;
    box.setDefaultButton(first);
    // The record takes the box's final title, so a test sees the product caption when the caller
    // gave none.
    MessageBoxSeam::present(box, {kind, text, 0, box.windowTitle()}, [&](int code) {
        // The seam's Cancel picks the second button. Any other code, or Cancel on a one-button
        // box, clicks the first.
        QPushButton* chosen = code == app::answer::Cancel && second ? second : first;
        chosen->click();
    });
    return box.clickedButton() == first ? app::answer::Ok : app::answer::Cancel;
}

} // namespace

void ShowWarningBox(QWidget* from, const QString& text, const QString& caption)
{
    runBox(from, QMessageBox::Warning, text, caption, false, ShownMessage::Kind::Warning);
}

void ShowPlainBox(QWidget* from, const QString& text, const QString& caption)
{
    runBox(from, QMessageBox::NoIcon, text, caption, false, ShownMessage::Kind::Plain);
}

bool AskYesNo(QWidget* from, const QString& text, const QString& caption)
{
    return runBox(from, QMessageBox::Question, text, caption, true, ShownMessage::Kind::YesNo) ==
           app::answer::Yes;
}
