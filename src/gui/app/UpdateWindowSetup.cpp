/*
 * Gives the update procedure the main window through MainWindowUpdateHost, which forwards each
 * request to MdiBrex, its session or its environment. One host is made and shared by the disk and
 * Internet openers and by the starter of a pending data phase.
 */
#include "app/UpdateWindowSetup.h"

#include "app/MdiBrex.h"
#include "update/UpdateHost.h"
#include "update/UpdateProcedure.h"

#include <QAction>

namespace
{

// The main window as the update window sees it.
class MainWindowUpdateHost : public QObject, public gui::UpdateHost
{
public:
    // The main window is the QObject parent and deletes the host with itself; the lambdas below
    // keep a plain pointer to it.
    explicit MainWindowUpdateHost(MdiBrex& main) : QObject(&main), m_main(main) {}

    // The session's connection is fetched at each call, so a call made after a new login gets the
    // new one.
    db::Connection& connection() override { return m_main.session().cnCon(); }
    data::DatabaseKind databaseKind() const override { return m_main.session().databaseKind(); }
    app::Settings& settings() override { return m_main.settings(); }
    app::PasswordStore& passwords() override { return *m_main.environment().passwords; }
    QString dataFolder() const override { return m_main.environment().dataFolder; }
    app::ProgramIdentity identity() const override { return m_main.environment().identity; }
    QWidget* mainWindow() override { return &m_main; }
    void setUpdating(bool updating) override { m_main.setUpdating(updating); }
    void setProgress(int tenths) override { m_main.SetProgress(tenths); }
    void loginAgain() override { m_main.NovePrihlaseni(); }
    void endProgram() override { m_main.Konec(); }
    void runMainMenuItem(const QString& item) override
    {
        // A name the main window does not know triggers nothing.
        if (QAction* action = m_main.menuItem(item))
            action->trigger();
    }

private:
    MdiBrex& m_main;
};

} // namespace

void installUpdateWindow(MdiBrex& main)
{
    auto* host = new MainWindowUpdateHost(main);
    main.setWindowOpener(OpenedWindow::UpdateFromDisk,
                         [host] { gui::UpdateProcedure::start(*host, gui::UpdateSource::Disk); });
    main.setWindowOpener(OpenedWindow::UpdateFromInternet, [host] {
        gui::UpdateProcedure::start(*host, gui::UpdateSource::Internet);
    });
    // Main is kept by reference, which holds as long as the host, its child, lives.
    main.setPendingUpdateStart([&main, host](const update::PendingUpdate& pending) {
        // Without the database the data phase cannot run: the login is open and the pending
        // phase waits for the next start.
        if (main.connectPendingDatabase(pending.kind))
            gui::UpdateProcedure::start(*host, gui::UpdateSource::Pending);
    });
}
