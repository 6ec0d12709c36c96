// A window that cannot open tells the user why and gives the main window its menus back.

#include "ShellFixture.h"

#include "app/TextTable.h"
#include "db/DbError.h"

#include <QAction>
#include <QComboBox>

#include <stdexcept>

namespace guitest
{
namespace
{

using WindowOpeningFailureTest = ShellTest;

// Each case makes the window behind mnuHledatOznaceni throw: one throws a db::DbError, the other a
// plain std::runtime_error. Both cases must give the same result. Two message boxes appear, and
// the second shows the exception's own text. The menu item stays enabled, and mnuPop1 keeps the
// state it had.
TEST_F(WindowOpeningFailureTest, FailureIsReportedWithItsCauseAndTheMenusComeBack)
{
    struct Case {
        const char* name;
        std::function<void()> failure;
        QString cause;
    };
    // One string serves both as the thrown error's text and as the expected cause, so the second
    // message must carry the database error's text unchanged.
    const QString missing = QStringLiteral("relation \"vse\" does not exist");
    const QList<Case> cases = {
        {"database error", [missing] { throw db::DbError(db::ErrorKind::ObjectMissing, missing); },
         missing},
        {"other failure", [] { throw std::runtime_error("no memory for the grid"); },
         QStringLiteral("no memory for the grid")},
    };
    startMainWindow();
    login().hide();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The seam is cleared for each case, so the check for exactly two messages counts only
        // this case's boxes.
        MessageBoxSeam::clearShown();
        main->setWindowOpener(OpenedWindow::SearchByDesignation, c.failure);
        main->EnableFunctionMenus(true);
        QAction* item = main->menuItem(QStringLiteral("mnuHledatOznaceni"));
        ASSERT_TRUE(item->isEnabled());
        QAction* popup = main->menuItem(QStringLiteral("mnuPop1"));
        // The state is recorded before the trigger, so the final check asks only that mnuPop1 gets
        // back whatever state it had, enabled or not.
        const bool popupBefore = popup->isEnabled();
        item->trigger();

        ASSERT_EQ(MessageBoxSeam::shown().size(), 2);
        EXPECT_EQ(MessageBoxSeam::shown().at(0).text, app::txt(649));
        EXPECT_EQ(MessageBoxSeam::shown().at(0).style, 3);
        EXPECT_EQ(MessageBoxSeam::shown().at(1).kind, ShownMessage::Kind::Plain);
        EXPECT_EQ(MessageBoxSeam::shown().at(1).text, c.cause);
        EXPECT_TRUE(item->isEnabled());
        EXPECT_EQ(popup->isEnabled(), popupBefore);
    }
}

} // namespace
} // namespace guitest
