#include "CompositionLimitDelegate.h"

#include "equivalents/CompositionTyping.h"

#include <QKeyEvent>
#include <QLineEdit>

QWidget* CompositionLimitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("limitEditor"));
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFrame(false);
    return editor;
}

void CompositionLimitDelegate::commit(QWidget* editor)
{
    emit commitData(editor);
}

bool CompositionLimitDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QLineEdit*>(watched);
    if (!editor || event->type() != QEvent::KeyPress)
        return QStyledItemDelegate::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        emit moveRequested(key->key() == Qt::Key_Backtab);
        return true;
    case Qt::Key_Escape:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return QStyledItemDelegate::eventFilter(watched, event);
    default:
        break;
    }
    QChar typed;
    if (key->key() == Qt::Key_Backspace)
        typed = QChar(equivalents::Backspace);
    else if (!key->text().isEmpty() && key->text().front().isPrint())
        typed = key->text().front();
    else
        return QStyledItemDelegate::eventFilter(watched, event);

    equivalents::CellEdit edit;
    edit.text = editor->text();
    if (editor->hasSelectedText()) {
        edit.start = editor->selectionStart();
        edit.end = editor->selectionEnd();
    } else {
        edit.start = edit.end = editor->cursorPosition();
    }
    const equivalents::CellEdit typedEdit = equivalents::typeCharacter(edit, typed);
    editor->setText(typedEdit.text);
    if (typedEdit.start == typedEdit.end)
        editor->setCursorPosition(typedEdit.start);
    else
        editor->setSelection(typedEdit.start, typedEdit.end - typedEdit.start);
    return true;
}
