// Qt's own dialogs (open, save, print) speak the program's language and follow a switch of it.

#include "app/LanguageSwitch.h"
#include "app/Settings.h"
#include "app/TextTable.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

TEST(QtDialogLanguage, QtsOwnDialogsFollowTheProgramsLanguage)
{
    // The settings live in a temporary folder that is removed when the test ends.
    const QTemporaryDir folder;
    app::Settings settings{folder.path()};
    // Translating with the file dialog's context reads the text that dialog would show, so no
    // dialog needs to be opened.
    const auto lookIn = [] { return QCoreApplication::translate("QFileDialog", "Look in:"); };
    const struct {
        int jazyk;
        const char* expected;
    } cases[] = {
        {app::lang::Czech, "Hledat v:"},
        {app::lang::German, "Suchen in:"},
        {app::lang::English, "Look in:"},
        {app::lang::Slovak, "Hľadať v:"},
    };
    for (const auto& c : cases) {
        switchLanguage(c.jazyk, settings);
        EXPECT_EQ(lookIn(), QString::fromUtf8(c.expected)) << c.jazyk;
    }
    // Switching back to Czech leaves the next test in the language it starts from.
    switchLanguage(app::lang::Czech, settings);
}

} // namespace
