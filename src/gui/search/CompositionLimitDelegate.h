#pragma once

#include <QStyledItemDelegate>

// Edits a limit of the composition grid by the typing rules of a composition (digits, one
// comma, the comma after two digits), typed or pasted alike; Tab and Enter end the edit and ask
// the grid to move on.
class CompositionLimitDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The stored value stands as it is, even where the typing rule would not have made it.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // Stores what the open editor holds.
    void commit(QWidget* editor);

signals:
    // Tab or Enter (forward), Shift+Tab (backward) in an editor.
    void moveRequested(bool backward);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
