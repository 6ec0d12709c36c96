/*
 * Drives the login. showDialog builds the dialog once and fills it from the saved login, and
 * continue runs Pripoj. Pripoj asks the session which databases the server has: both go to the
 * main window's choice, and one is opened by PripojDatabazi. Any problem goes to react, which
 * shows the reaction's messages and then returns to the dialog, offers demonstration databases or
 * ends the program. Demonstration databases are built on a separate thread, and a successful build
 * runs the login again.
 */
#include "LoginController.h"

#include "FrmLogin.h"
#include "MdiBrex.h"
#include "app/Settings.h"
#include "app/SystemServices.h"
#include "app/TextTable.h"
#include "shell/LoginReactions.h"
#include "widgets/FrmMBox.h"
#include "widgets/StandardBoxes.h"

#include <QEventLoop>
#include <QThread>

namespace
{

// The server text of the embedded store in the data folder: what a first login offers.
const QString EmbeddedStore = QStringLiteral("(local)");

// Messages are shown in order. NoCaption gives an empty caption, and a plain message with no text
// is skipped.
void showMessages(QWidget* from, data::DatabaseChoice databaze, const app::LoginReaction& reaction,
                  const QString& detail)
{
    using Box = app::ShellMessage::Box;
    for (const app::ShellMessage& message : reaction.messages) {
        const QString text = app::messageWording(message, detail);
        const QString caption =
            message.caption == app::NoCaption ? QString() : app::txt(message.caption);
        switch (message.box) {
        case Box::Styled:
            ShowMessage(from, text, message.style, caption, databaze);
            break;
        case Box::Warning:
            ShowWarningBox(from, text, caption);
            break;
        case Box::Plain:
            if (!text.isEmpty())
                ShowPlainBox(from, text, caption);
            break;
        }
    }
}

// Runs work on a thread of its own while the windows keep painting.
app::DemoCreation runAside(const std::function<app::DemoCreation()>& work)
{
    app::DemoCreation result;
    QEventLoop waiting;
    // The thread writes result by reference. It is read only after wait returns, when the thread
    // has ended.
    QThread* thread = QThread::create([&] { result = work(); });
    QObject::connect(thread, &QThread::finished, &waiting, &QEventLoop::quit);
    thread->start();
    // Painting and timers keep running, but clicks and keys are held back until the work finishes.
    waiting.exec(QEventLoop::ExcludeUserInputEvents);
    thread->wait();
    delete thread;
    return result;
}

} // namespace

// Parented to the main window, so the controller is deleted with it.
LoginController::LoginController(MdiBrex& main, const ShellEnvironment& environment)
    : QObject(&main), m_main(main), m_env(environment)
{
}

LoginController::~LoginController()
{
    delete m_dialog;
}

void LoginController::loadLoginOnce()
{
    // The saved login is read only on the first call. Later calls keep m_login, which Pripoj
    // overwrites, so the dialog refills with the last values typed.
    if (!m_loginKnown) {
        m_login = app::loadLoginSettings(*m_env.settings, *m_env.passwords);
        // With no saved Server setting at all, the first login offers the embedded store.
        if (!m_env.settings->contains(app::SettingKey::Server))
            m_login.server = EmbeddedStore;
        m_loginKnown = true;
    }
}

void LoginController::showDialog()
{
    loadLoginOnce();
    // The dialog is made and connected only once, so reopening never doubles its signal
    // connections.
    if (!m_dialog) {
        m_dialog = new FrmLogin(&m_main);
        connect(m_dialog, &FrmLogin::continueRequested, this, &LoginController::Pripoj);
        connect(m_dialog, &FrmLogin::cancelRequested, &m_main, &MdiBrex::Konec);
    }
    m_dialog->setTexturedBackground(m_main.state().Pozadi);
    m_dialog->fill(m_login);
    // Re-enables the fields in case an earlier attempt left them disabled.
    m_dialog->setWorking(false);
    app::WriteTrace(QStringLiteral("Zobrazeni prihlasovaciho okna"));
    // open() shows the dialog modally and returns at once, without a nested event loop.
    m_dialog->open();
}

db::ConnectionParams LoginController::serverParams() const
{
    db::ConnectionParams server = db::ConnectionParams::fromServerText(
        m_login.server, m_login.user, m_login.password, m_env.dataFolder);
    server.databasePrefix = m_env.databasePrefix;
    return server;
}

void LoginController::Pripoj()
{
    // The typed values become m_login before connecting, so later retries and connectDatabase use
    // them.
    m_login = m_dialog->entered();
    m_dialog->setWorking(true);
    const db::ConnectionParams server = serverParams();
    app::Discovery found;
    m_main.SetBusyCursor(true);
    const std::optional<app::LoginProblem> problem = m_main.session().Pripoj(server, found);
    m_main.SetBusyCursor(false);
    if (problem) {
        react(*problem);
        return;
    }
    // With both databases the dialog closes and the main window offers the choice. The chosen one
    // comes back through connectDatabase.
    if (found.both()) {
        closeDialog();
        m_main.bothDatabasesFound();
        return;
    }
    m_main.Obe_Menu(true);
    PripojDatabazi(server, found.databases.constFirst());
}

// Returns true after closing the dialog and reporting the opened server to the main window.
// Returns false after react has handled the problem.
bool LoginController::PripojDatabazi(const db::ConnectionParams& server, const QString& database)
{
    m_main.SetBusyCursor(true);
    const std::optional<app::LoginProblem> problem =
        m_main.session().PripojDatabazi(server, database);
    m_main.SetBusyCursor(false);
    if (problem) {
        react(*problem);
        return false;
    }
    closeDialog();
    m_main.databaseOpened(m_login.server);
    return true;
}

void LoginController::connectDatabase(const QString& database)
{
    PripojDatabazi(serverParams(), database);
}

bool LoginController::connectPending(const QString& database)
{
    // The dialog may never have been shown, so the saved login is loaded here first.
    loadLoginOnce();
    return PripojDatabazi(serverParams(), database);
}

void LoginController::react(const app::LoginProblem& problem)
{
    // The problem decides the messages and the next step. The messages are shown before that step
    // is taken.
    const app::LoginReaction reaction = app::reactionTo(problem);
    showMessages(&m_main, m_main.Databaze(), reaction, problem.detail);
    switch (reaction.next) {
    case app::LoginReaction::Next::FocusUser:
        backToDialog(true);
        break;
    case app::LoginReaction::Next::FocusServer:
        backToDialog(false);
        break;
    case app::LoginReaction::Next::OfferDemoDatabases:
        offerDemoDatabases(serverParams());
        break;
    case app::LoginReaction::Next::EndProgram:
        closeDialog();
        m_main.endProgram(1);
        break;
    }
}

void LoginController::offerDemoDatabases(const db::ConnectionParams& server)
{
    // Creation is offered only when a creator is configured and the user agrees.
    if (m_env.createDemoDatabases && AskYesNo(&m_main, app::txt(669))) {
        m_main.SetBusyCursor(true);
        m_main.ShowProgress(true);
        // The creator is copied into a local so the thread's lambda does not reach into m_env.
        const auto create = m_env.createDemoDatabases;
        const app::DemoCreation made = runAside([&] { return create(server); });
        m_main.ShowProgress(false);
        m_main.SetBusyCursor(false);
        if (made.succeeded) {
            // Pripoj reads the dialog's fields, so the dialog must exist and be showing before the
            // retry.
            if (!m_dialog || !m_dialog->isVisible())
                showDialog();
            Pripoj();
            return;
        }
        ShowMessage(&m_main, app::txt(649), 3);
        if (!made.output.isEmpty())
            ShowPlainBox(&m_main, made.output);
        backToDialog(false);
        return;
    }
    // Without data here the only way on is another server.
    if (AskYesNo(&m_main, app::txt(672))) {
        backToDialog(false);
        return;
    }
    // Declining the other server ends the program with 0. A failed login that ends it uses 1.
    closeDialog();
    m_main.endProgram(0);
}

void LoginController::backToDialog(bool focusUser)
{
    // The dialog is refilled and shown only if it is hidden. A visible dialog keeps the values
    // just typed.
    if (!m_dialog || !m_dialog->isVisible())
        showDialog();
    m_dialog->setWorking(false);
    if (focusUser)
        m_dialog->focusUser();
    else
        m_dialog->focusServer();
}

void LoginController::closeDialog()
{
    if (m_dialog) {
        m_dialog->setWorking(false);
        // Hidden, not deleted, so showDialog can reuse it.
        m_dialog->hide();
    }
}
