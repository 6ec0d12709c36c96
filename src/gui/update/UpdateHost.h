#pragma once

#include "app/Presence.h"
#include "data/ElementLists.h"

#include <QString>

class QWidget;

namespace app
{
class PasswordStore;
class Settings;
} // namespace app
namespace db
{
class Connection;
}

namespace gui
{

// What the update window takes from the main window: its connection and settings, its
// progress bar, and the new login once the update has replaced the data.
class UpdateHost
{
public:
    virtual ~UpdateHost() = default;

    virtual db::Connection& connection() = 0;
    virtual data::DatabaseKind databaseKind() const = 0;
    virtual app::Settings& settings() = 0;
    virtual app::PasswordStore& passwords() = 0;
    virtual QString dataFolder() const = 0;
    virtual app::ProgramIdentity identity() const = 0;
    virtual QWidget* mainWindow() = 0;

    // While the update works on the connection nothing else may use it (the presence
    // heartbeat waits), and the main window shows its progress bar.
    virtual void setUpdating(bool updating) = 0;
    virtual void setProgress(int tenths) = 0;
    // After a completed update: the connection is closed and the login opens.
    virtual void loginAgain() = 0;
    // "Ukončení programu": the main window's exit, with its question.
    virtual void endProgram() = 0;
    // An item of the update window's help menu does what the main window's item does.
    virtual void runMainMenuItem(const QString& item) = 0;
};

// Where the package comes from.
enum class UpdateSource {
    Disk,     // a descriptor the user picks
    Internet, // the maker's server, by the update password
    Pending,  // the copy kept for the data phase of an earlier start
};

} // namespace gui
