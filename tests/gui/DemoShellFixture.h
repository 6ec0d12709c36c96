#pragma once

// The program's main window logged in to the ferrous demo database of one backend, with the
// grade table and the search windows installed, and the answers a test gives the dialogs that
// open them.

#include "ShellFixture.h"
#include "app/MdiBrexHost.h"
#include "core/results/DemoData.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <memory>

namespace guitest
{

class DemoShellTest : public ShellTest, public ::testing::WithParamInterface<db::Backend>
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The first child window of that class in the main window's area.
    template <typename Window> Window* child() const
    {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (auto* window = qobject_cast<Window*>(sub->widget()))
                return window;
        return nullptr;
    }
    // Triggers an enabled menu item of the main window.
    void choose(const char* menuItem);
    // The next country dialog answered with all countries.
    static void allCountries();
    // The next composition entry answered with these limits of one element, then with OK.
    static void enterComposition(const QString& element, const QString& minimum,
                                 const QString& maximum);

    resultstest::DemoServer* demo = nullptr;
    std::unique_ptr<MdiBrexHost> host;
};

} // namespace guitest
