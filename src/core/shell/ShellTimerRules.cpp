#include "shell/ShellTimerRules.h"

namespace app
{

ShellTick shellTick(int otherWindows, int resultWindows, data::DatabaseChoice databaze,
                    bool bothFound)
{
    ShellTick tick;
    const bool alone = otherWindows <= 0;
    // Language, settings and a new login would pull the ground from under an open window.
    tick.languageListEnabled = alone;
    tick.updateMenuEnabled =
        alone && databaze != data::DatabaseChoice::Both && databaze != data::DatabaseChoice::None;
    tick.windowListEnabled = !alone;
    // The query information is itself a window but shows no conditions of its own: it goes
    // with the last window it describes, whatever else stays open.
    tick.closeQueryInformation = resultWindows <= 0;
    if (bothFound)
        tick.title = alone ? TitleMode::Choice : TitleMode::Info;
    return tick;
}

} // namespace app
