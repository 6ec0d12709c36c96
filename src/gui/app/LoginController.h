#pragma once

#include "app/LoginProblem.h"
#include "app/LoginSettings.h"
#include "db/ConnectionParams.h"

#include <QObject>
#include <QPointer>

class FrmLogin;
class MdiBrex;
struct ShellEnvironment;

// The login: shows `frmLogin`, logs in to the server (`Pripoj`), opens the database
// (`PripojDatabazi`) and answers every problem the way the user needs: a message, then back
// to the right field, an offer of the demonstration databases, or the end of the program.
class LoginController : public QObject
{
    Q_OBJECT
public:
    LoginController(MdiBrex& main, const ShellEnvironment& environment);
    ~LoginController() override;

    // Opens the dialog over the main window, filled with this run's login or the saved one.
    void showDialog();
    FrmLogin* dialog() const { return m_dialog; }

    // The login as last typed in this run (what SaveLoginSettings keeps).
    const app::LoginData& login() const { return m_login; }

    // Opens that database with this run's login (`ChooseDatabase`); a problem is reported and,
    // unless the program ends, the login dialog opens again.
    void connectDatabase(const QString& database);
    // Opens that database with the saved login, without the dialog (a pending update's data
    // phase). A problem is reported and the dialog opens; false then.
    bool connectPending(const QString& database);

private:
    void loadLoginOnce();
    void Pripoj();
    bool PripojDatabazi(const db::ConnectionParams& server, const QString& database);
    db::ConnectionParams serverParams() const;
    void react(const app::LoginProblem& problem);
    void offerDemoDatabases(const db::ConnectionParams& server);
    void backToDialog(bool focusUser);
    void closeDialog();

    MdiBrex& m_main;
    const ShellEnvironment& m_env;
    QPointer<FrmLogin> m_dialog;
    app::LoginData m_login;
    bool m_loginKnown = false;
};
