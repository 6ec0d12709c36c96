#pragma once

#include "ShellEnvironment.h"
#include "app/LoginSettings.h"
#include "app/Session.h"
#include "shell/MainWindowState.h"
#include "shell/OpenedWindow.h"
#include "update/PendingUpdate.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <map>
#include <memory>

class DialogLauncher;
class FrmLogin;
class FrmTitulek;
namespace gui
{
class HelpWindow;
}
class LoginController;
class MainMenuBar;
class MainStatusBar;
class MainToolbar;
class QAction;
class QMdiArea;
class QMenu;
class ResultWindow;

// The main window `mdiBREX`: the frame of every other window. It owns the session with the
// database, the language, the menus, the toolbar and the status bar; it sends the menu
// commands to the active result window and opens the windows of the Funkce menu.
class MdiBrex : public QMainWindow
{
    Q_OBJECT
public:
    explicit MdiBrex(ShellEnvironment environment, QWidget* parent = nullptr);
    ~MdiBrex() override;

    // The one main window of the program; nullptr before it is made and after it is gone.
    static MdiBrex* instance();

    // Public values other windows read and write by name.
    app::MainWindowState& state() { return m_state; }
    app::Session& session() { return *m_session; }
    // `Databaze`: the database in use, both while the user has still to choose, none before a
    // login.
    data::DatabaseChoice Databaze() const { return m_databaze; }
    QMdiArea* mdiArea() const { return m_area; }
    app::Settings& settings() { return *m_env.settings; }
    const ShellEnvironment& environment() const { return m_env; }

    QAction* menuItem(const QString& name) const;
    QMenu* menu(const QString& name) const;
    QAction* toolbarButton(const QString& key) const;
    FrmTitulek* titleScreen() const { return m_title; }
    FrmLogin* loginDialog() const;

    // Start-up: the window restored where it was, dressed in the language, shown, and the
    // login dialog opened over it.
    void startUp();

    // Operations of the main window.
    void NactiTexty();
    void Konec();
    void Obe_Menu(bool Druh);
    void EnableFunctionMenus(bool enabled);
    // `mnuMechVlast` and `mnuMV` only while the ferrous database is in use.
    void ShowMechanicalCommandsOfMainWindow();
    void ClearCommandChecks();
    void Klikni(const QString& Ktery);
    void SetBusyCursor(bool busy);
    void ShowProgress(bool show);
    void SetProgress(int value);
    // `ChooseDatabase` of the title screen.
    void ChooseDatabase(data::DatabaseKind database);
    // `mnuNovePrihlaseni`.
    void NovePrihlaseni();
    // The server went away under the windows: they close, each dropping what it still can,
    // and the login is asked for again.
    void logInAfterLostConnection();

    // The dialogs of other windows and the windows the Funkce menu opens; until installed
    // their commands are disabled.
    void setDialogLauncher(DialogLauncher* launcher);
    void setWindowOpener(OpenedWindow window, std::function<void()> opener);
    // Takes over a start that finds a data phase pending; until installed such a start logs
    // in as usual and the phase keeps waiting.
    void setPendingUpdateStart(std::function<void(const update::PendingUpdate&)> start);
    // The pending phase's database opened with the saved login; false when that failed and
    // the login dialog is open instead.
    bool connectPendingDatabase(data::DatabaseKind database);
    // While an update works on the connection: the progress bar shows and the presence
    // heartbeat, which uses the same connection, waits.
    void setUpdating(bool updating);

    // Called by the login once a database is open: caption, title screen, menus.
    void databaseOpened(const QString& server);
    // Called by the login when the server holds both databases and the user is to choose.
    void bothDatabasesFound();
    // Ends the program after its last message (newer version, no rights): nothing is asked.
    void endProgram(int exitCode);

    // Other windows open besides this one and the title screen.
    int otherWindowCount() const;
    // The windows among them whose conditions the query information shows.
    int resultWindowCount() const;
    // The active result window, if the active child is one.
    ResultWindow* activeResultWindow() const;

    // Whether every menu the item sits in is switched on: an item runs only then, as a user
    // reaches it.
    bool menusAboveOffered(const QString& item) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void connectCommands();
    void onMenuItem(const QString& name);
    void onToolbarButton(const QString& key);
    void runOwnCommand(const QString& command);
    void launchDialog(void (DialogLauncher::*dialog)(MdiBrex&));
    void onCountryChosen(int index);
    void onLanguageChosen(const QString& name);
    void onTimer();
    void openWindow(OpenedWindow window);
    // Runs the opening of a window; a failure is reported, traced and gives the menus back.
    void runWindowOpener(const std::function<void()>& open);
    void runResultCommand(const QString& menuItem);
    void openHelp();
    void arrangeIcons();
    void tileVertically();
    void fillWindowList();
    void placeTitleScreen();
    // The least size of the window: the program's least, within the screen less the frame.
    void fitLeastSizeToScreen();
    void unload();
    void resumePendingUpdate(const update::PendingUpdate& pending);

    void setWanted(const QString& item, bool enabled);
    void applyEnabled(const QString& item);
    bool available(const QString& item) const;
    void refreshToolbar();
    void refreshCountryList();

    ShellEnvironment m_env;
    std::unique_ptr<app::Session> m_session;
    app::MainWindowState m_state;
    data::DatabaseChoice m_databaze = data::DatabaseChoice::None;
    QString m_server;
    QMdiArea* m_area = nullptr;
    MainMenuBar* m_menus = nullptr;
    MainToolbar* m_toolbar = nullptr;
    MainStatusBar* m_status = nullptr;
    FrmTitulek* m_title = nullptr;
    LoginController* m_login = nullptr;
    QPointer<gui::HelpWindow> m_help; // the one guide window, while open
    QTimer m_timer;
    int m_ticks = 0;
    // The handlers of the main window's own commands of the command table.
    QHash<QString, std::function<void()>> m_ownCommands;
    DialogLauncher* m_launcher = nullptr;
    std::map<OpenedWindow, std::function<void()>> m_openers;
    std::function<void(const update::PendingUpdate&)> m_pendingUpdateStart;
    bool m_updating = false;
    QHash<QString, bool> m_wanted;
    bool m_databaseMenusOn = false;
    bool m_unloaded = false;
    bool m_busy = false;
};
