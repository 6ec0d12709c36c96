#include "shell/ShellTimerRules.h"

namespace app
{

ShellTick shellTick(int otherWindows, data::DatabaseChoice databaze, bool bothFound)
{
    ShellTick tick;
    const bool alone = otherWindows <= 0;
    // Language, settings and a new login would pull the ground from under an open window.
    tick.languageListEnabled = alone;
    tick.updateMenuEnabled =
        alone && databaze != data::DatabaseChoice::Both && databaze != data::DatabaseChoice::None;
    tick.windowListEnabled = !alone;
    if (bothFound)
        tick.title = alone ? TitleMode::Choice : TitleMode::Info;
    return tick;
}

} // namespace app
