#pragma once

#include "data/ElementLists.h"

#include <QDialog>
#include <QHash>
#include <QList>

class QLabel;
class QPushButton;

// The program's message box: a text, one of three icons and the buttons of a style, each
// button closing the box with its result code (see app::messageStyle).
class FrmMBox : public QDialog
{
    Q_OBJECT
public:
    explicit FrmMBox(QWidget* owner = nullptr);

    // Fills and sizes the box for the style; databaze decides the focus of style 9.
    void prepare(const QString& text, int style, const QString& caption,
                 data::DatabaseChoice databaze);

    int resultCode() const { return m_result; }
    // "DruhPrg" while the box asks for the database kind, else empty.
    const QString& Akce() const { return m_akce; }
    // Presses the button that answers with this code; false when the style has none.
    bool press(int code);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPushButton* buttonNamed(const QString& name) const;
    void answer(int code);

    QLabel* m_text;
    QList<QPushButton*> m_allButtons;
    QList<QLabel*> m_icons;
    QHash<int, QPushButton*> m_buttonForCode;
    QPushButton* m_focusButton = nullptr;
    int m_result = 0;
    QString m_akce;
};

// Shows a message in the program's box and returns the code of the button pressed. from: the
// window that speaks (null before any window exists); the box is centred over its top-level
// window and an empty caption takes the speaker's own window caption, or the top-level one
// (see app::messageBoxCaption). Style 0 is style 1. databaze: the database in use, which decides
// the focus of style 9 (the database kind question).
int ShowMessage(QWidget* from, const QString& text, int style = 0,
                const QString& caption = QString(),
                data::DatabaseChoice databaze = data::DatabaseChoice::None);

// The caption of the window a widget belongs to: its MDI child's, else its top-level window's.
QString speakingWindowCaption(const QWidget* from);
