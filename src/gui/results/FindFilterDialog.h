#pragma once

#include "results/SearchFields.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class ResultWindowBase;

// The layout the find and the filter dialog share: a kind, a number and a designation of a
// standard, the pick list of the kinds the window's countries use, OK and Close. OK with every
// field blank only puts the focus into the kind field.
class FindFilterDialog : public QDialog
{
    Q_OBJECT
public:
    QLineEdit* kindField() const { return m_kind; }
    QLineEdit* numberField() const { return m_number; }
    QLineEdit* designationField() const { return m_designation; }
    QListWidget* kindList() const { return m_kinds; }
    results::SearchFields fields() const;
    // The condition the fields stand for; empty when they are blank.
    QString condition() const;

    void accept() override;
    // Shows the pick list over the kind field and gives it the focus (double click).
    void showKindList();

protected:
    // instruction: the text of `Label1`. The pick list offers the kinds of the window's
    // countries, every kind of the database when it shows all countries.
    FindFilterDialog(ResultWindowBase& window, const QString& caption, const QString& instruction);
    // OK with a condition.
    virtual void acceptCondition(const QString& condition) = 0;
    ResultWindowBase& window() const { return m_window; }

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillKinds();
    void takeKind();

    ResultWindowBase& m_window;
    QLineEdit* m_kind;
    QLineEdit* m_number;
    QLineEdit* m_designation;
    QListWidget* m_kinds;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};
