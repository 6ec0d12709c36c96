#pragma once

#include "ShellEnvironment.h"
#include "app/SingleInstance.h"

#include <memory>

class MdiBrex;

// The start of the program, in its fixed order: the trace, the language, one copy only, the
// screen size, then the main window with the login over it.
class ShellStartup
{
public:
    explicit ShellStartup(ShellEnvironment environment);
    ~ShellStartup();

    // False when the program is not to run (another copy runs, the screen is too small); the
    // reason has been shown.
    bool start();

    MdiBrex* mainWindow() const { return m_main.get(); }

private:
    ShellEnvironment m_env;
    std::unique_ptr<app::SingleInstance> m_instance;
    std::unique_ptr<MdiBrex> m_main;
};
