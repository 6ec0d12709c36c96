#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The small question before a file is written: the question, and a button that goes ahead
// ("OK" when the file exists and would be overwritten, "Save" otherwise) or cancels.
class FrmMsgSoubor : public QDialog
{
    Q_OBJECT
public:
    FrmMsgSoubor(const QString& question, QWidget* caller);

    // `Pomoc`: true after cmdUlozit, false after cmdStorno or closing.
    bool Pomoc() const { return m_pomoc; }

private:
    QLabel* m_question;
    QPushButton* m_save;
    QPushButton* m_cancel;
    bool m_pomoc = false;
};

// Asks the question; true when the user goes ahead.
bool AskFileQuestion(const QString& question, QWidget* caller = nullptr);
