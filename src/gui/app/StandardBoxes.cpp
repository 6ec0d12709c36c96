/*
 * Builds the plain boxes on QMessageBox, parented to the main window, with captions and button
 * texts from the text table. Each box goes to MessageBoxSeam::present with a description of the
 * message and a callback that clicks one of its buttons for an answer code.
 */
#include "StandardBoxes.h"

#include "MdiBrex.h"
#include "MessageBoxSeam.h"
#include "app/MessageStyles.h"
#include "app/TextTable.h"

#include <QMessageBox>
#include <QPushButton>

namespace
{

QString captionOr(const QString& caption)
{
    return caption.isEmpty() ? app::txt(100) : caption;
}

// Runs one standard box; returns the code of the button pressed.
int runBox(QMessageBox::Icon icon, const QString& text, const QString& caption, bool yesNo,
           ShownMessage::Kind kind)
{
    QMessageBox box(icon, captionOr(caption), text, QMessageBox::NoButton, MdiBrex::instance());
    box.setObjectName(QStringLiteral("standardBox"));
    // Plain text, so any markup-like characters in a message are shown as they stand.
    box.setTextFormat(Qt::PlainText);
    QPushButton* first = box.addButton(yesNo ? app::txt(676) : app::txt(236),
                                       yesNo ? QMessageBox::YesRole : QMessageBox::AcceptRole);
    QPushButton* second = yesNo ? box.addButton(app::txt(677), QMessageBox::NoRole) : nullptr;
    box.setDefaultButton(first);
    MessageBoxSeam::present(box, {kind, text, 0, box.windowTitle()}, [&](int code) {
        // Cancel clicks the second button when there is one; any other code, or Cancel on a
        // one-button box, clicks the first.
        QPushButton* chosen = code == app::answer::Cancel && second ? second : first;
        chosen->click();
    });
    // Read from the clicked button: only the first gives Ok, and the second button or no click at
    // all gives Cancel.
    return box.clickedButton() == first ? app::answer::Ok : app::answer::Cancel;
}

} // namespace

void ShowWarningBox(const QString& text, const QString& caption)
{
    runBox(QMessageBox::Warning, text, caption, false, ShownMessage::Kind::Warning);
}

void ShowPlainBox(const QString& text, const QString& caption)
{
    runBox(QMessageBox::NoIcon, text, caption, false, ShownMessage::Kind::Plain);
}

bool AskYesNo(const QString& text, const QString& caption)
{
    return runBox(QMessageBox::Question, text, caption, true, ShownMessage::Kind::YesNo) ==
           app::answer::Yes;
}
