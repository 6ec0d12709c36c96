/*
 * Edits the limit cells of the composition grid with a frameless, right-aligned line edit guarded
 * by a CompositionLimitValidator. The validator is seeded with the stored value, so later typing
 * is judged against it. The event filter catches the keys that leave a cell. It commits and closes
 * the editor, then emits moveRequested so the dialog picks the next cell.
 */
#include "CompositionLimitDelegate.h"

#include "CompositionLimitValidator.h"

#include <QKeyEvent>
#include <QLineEdit>

QWidget* CompositionLimitDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                                const QModelIndex&) const
{
    auto* editor = new QLineEdit(parent);
    editor->setObjectName(QStringLiteral("limitEditor"));
    editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    editor->setFrame(false);
    // The validator is a child of the editor, which is how setEditorData finds it again with
    // findChild.
    editor->setValidator(new CompositionLimitValidator(editor));
    return editor;
}

void CompositionLimitDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return QStyledItemDelegate::setEditorData(editor, index);
    const QString stored = index.data(Qt::EditRole).toString();
    // Holding the stored value first makes it the validator's baseline, so a value that breaks the
    // typing rule still shows and stays editable.
    if (auto* validator = line->findChild<CompositionLimitValidator*>())
        validator->hold(stored);
    line->setText(stored);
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
    // Typed characters reach the editor, whose validator applies the typing rule to them as to
    // pasted text; here only the keys that leave the cell.
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Commit comes before close so the typed text reaches the model. moveRequested is emitted
        // last, once the editor is gone.
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        // Only Shift+Tab moves backward; Tab, Return and Enter move forward.
        emit moveRequested(key->key() == Qt::Key_Backtab);
        return true;
    default:
        return QStyledItemDelegate::eventFilter(watched, event);
    }
}
