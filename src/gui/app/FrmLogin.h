#pragma once

#include "app/LoginSettings.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The login dialog: server, user and password. It only collects them; the main window's login
// runs when SSCommand1 is pressed (continueRequested), and SSCommand2 asks to end the program.
class FrmLogin : public QDialog
{
    Q_OBJECT
public:
    explicit FrmLogin(QWidget* parent = nullptr);

    void fill(const app::LoginData& login);
    app::LoginData entered() const; // each field trimmed

    // While a login runs the fields and buttons are disabled.
    void setWorking(bool working);
    void focusServer();
    void focusUser();
    void setTexturedBackground(bool on);

signals:
    void continueRequested();
    void cancelRequested();

public slots:
    // Escape and the window manager's close do what Storno does.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retranslate();
    void updateCaption();

    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLabel* m_serverLabel;
    QLabel* m_userLabel;
    QLabel* m_passwordLabel;
    QLabel* m_prompt;
    QPushButton* m_continue;
    QPushButton* m_cancel;
};
