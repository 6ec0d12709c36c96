/*
 * Prepares a logged-in main window on one backend's demo server for each test, and gives tests
 * helpers that trigger menu items and pre-arrange answers for the dialogs those items open. SetUp
 * skips the test when the demo server is unavailable. Otherwise it installs the result, search,
 * equivalents and mechanical windows, logs in, and switches to the ferrous database. TearDown
 * closes the sub-windows before the base teardown and drops the host last. allCountries and
 * enterComposition only register answers through whenShown, so they must be called before the
 * action that opens the dialog.
 */
#include "DemoShellFixture.h"
#include "support/QtPrinting.h"

#include "ResultsTestHost.h"
#include "app/EquivalentsWindowsSetup.h"
#include "app/MechanicalWindowSetup.h"
#include "app/ResultWindowsSetup.h"
#include "app/SearchWindowsSetup.h"
#include "search/frmChemSlozEkv.h"
#include "widgets/frmZeme.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace guitest
{

void DemoShellTest::SetUp()
{
    ShellTest::SetUp();
    demo = &resultstest::demoServer(GetParam());
    if (!demo->unavailableReason().isEmpty())
        GTEST_SKIP() << demo->unavailableReason().toStdString();
    MdiBrex& shell = startMainWindow(demo->params().databasePrefix);
    installResultWindows(shell);
    // The host is created after the result windows are installed and before the installers that
    // take it.
    host = std::make_unique<MdiBrexHost>(shell);
    installSearchWindows(shell, *host);
    installEquivalentsWindows(shell, *host);
    installMechanicalWindow(shell, *host);
    logIn(demo->params());
    if (shell.Databaze() != data::DatabaseChoice::Ferrous)
        shell.ChooseDatabase(data::DatabaseKind::Ferrous);
    ASSERT_EQ(shell.Databaze(), data::DatabaseChoice::Ferrous);
}

void DemoShellTest::TearDown()
{
    if (main)
        main->mdiArea()->closeAllSubWindows();
    ShellTest::TearDown();
    host.reset();
}

void DemoShellTest::choose(const char* menuItem)
{
    QAction* item = main->menuItem(QString::fromLatin1(menuItem));
    ASSERT_NE(item, nullptr) << menuItem;
    ASSERT_TRUE(item->isEnabled()) << menuItem;
    item->trigger();
    // Processing events lets work posted by the triggered action run before the test looks for
    // windows.
    QApplication::processEvents();
}

void DemoShellTest::allCountries()
{
    whenShown<gui::frmZeme>([](gui::frmZeme& countries) {
        QTest::mouseClick(countries.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
}

void DemoShellTest::enterComposition(const QString& element, const QString& minimum,
                                     const QString& maximum)
{
    whenShown<gui::frmChemSlozEkv>([element, minimum, maximum](gui::frmChemSlozEkv& entry) {
        const int row = entry.entry().rowOf(element);
        entry.entry().setLimit(row, equivalents::LimitColumn::Minimum, minimum);
        entry.entry().setLimit(row, equivalents::LimitColumn::Maximum, maximum);
        entry.entryChanged();
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // If OK left the entry open, reject closes it, so the caller is not left with an open
        // dialog.
        if (entry.isVisible())
            entry.reject();
    });
}

} // namespace guitest
