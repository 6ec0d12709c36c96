// The equivalents windows inside the program's main window: opened from its Funkce menu and
// handed the current grade of a search window through the active window's menu.

#include "DemoShellFixture.h"
#include "DialogChecks.h"
#include "ResultsTestHost.h"
#include "support/QtPrinting.h"

#include "controls/TCheckBox.h"
#include "db/Catalog.h"
#include "equivalents/FoundGridModel.h"
#include "equivalents/frmEkvivalent.h"
#include "results/ResultTableModel.h"
#include "results/RowLocator.h"
#include "search/frmChemSlozEkv.h"
#include "search/frmHledani_podle.h"
#include "widgets/frmZeme.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

using EquivalentsMainWindowTest = guitest::DemoShellTest;

// Ticks each box whose caption is in the list, then presses OK. An empty list ticks nothing, and
// per the dialog's rules that answers with all countries.
void answerCountries(const QStringList& codes)
{
    guitest::whenShown<gui::frmZeme>([codes](gui::frmZeme& dialog) {
        for (auto* box : dialog.findChildren<controls::TCheckBox*>())
            if (codes.contains(box->caption()))
                QTest::mouseClick(box, Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
    });
}

TEST_P(EquivalentsMainWindowTest, SimilarityFromTheMenuListsTheGradesOfTheChosenCountries)
{
    answerCountries({QStringLiteral("CZE")});
    // The similarity window opens with the CZE grades as sources, so its row count must match the
    // CZE rows of vse.
    choose("mnuEkvivalentZnakPodobnosti");
    frmEkvivalent* window = child<frmEkvivalent>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->state().frm, app::WindowKind::EquivalentsBySimilarity);
    db::Connection& c = main->session().cnCon();
    EXPECT_EQ(window->commands().rowCount(),
              c.scalar(QStringLiteral("SELECT COUNT(*) FROM vse WHERE zeme='CZE'")).toInt());
    EXPECT_EQ(window->commands().markedCount(), 0);

    // The current grade is searched when none is marked.
    const qint64 key =
        c.scalar(QStringLiteral("SELECT key_int FROM vse WHERE zeme='CZE' AND znacka='12 050'"))
            .toLongLong();
    // Makes 12 050 the current row without marking it. The search must then use it and leave no
    // mark behind.
    window->commands().setCurrentRow(results::rowOfKeyFrom(*window->commands().rows(), key));
    // mnuNajdi opens the country dialog again, so the answer is registered before the item is
    // triggered.
    answerCountries({QStringLiteral("DEU")});
    choose("mnuNajdi");
    ASSERT_TRUE(window->resultsShown());
    EXPECT_GT(window->foundModel()->rowCount(), 0);
    EXPECT_EQ(window->commands().markedCount(), 0);
    guitest::saveScreenshot(*main, QStringLiteral("mdiBREX_frmEkvivalent"));

    // The window number is read before closing, because the window is deleted afterwards.
    const int number = window->commands().CisSoub();
    choose("mnuKon");
    // Delivers pending deferred deletions, so child() can no longer find the closed window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(child<frmEkvivalent>(), nullptr);
    const db::Catalog catalog(c);
    // Each working table is named base + user + "x" + window number, and none may survive the
    // closing of the window.
    for (const char* base : {"zekv", "ekviv", "tisk"})
        EXPECT_FALSE(catalog.tableExists(QStringLiteral("%1%2x%3")
                                             .arg(QLatin1String(base), main->session().Uzivatel())
                                             .arg(number)))
            << base;
}

TEST_P(EquivalentsMainWindowTest, CompositionHandedTheCurrentGradeOfASearchWindow)
{
    allCountries();
    // The designation search answers the country dialog with every country, and must find exactly
    // one grade.
    choose("mnuHledatOznaceni");
    frmHledani_podle* search = child<frmHledani_podle>();
    ASSERT_NE(search, nullptr);
    auto* designation = search->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
    designation->setText(QStringLiteral("15 142"));
    QTest::keyClick(designation, Qt::Key_Return);
    ASSERT_EQ(search->model()->rowCount(), 1);
    ASSERT_TRUE(main->menuItem(QStringLiteral("mnuEkvChS"))->isEnabled());

    answerCountries({QStringLiteral("DEU")});
    // The composition-entry answer is registered from a zero-delay timer, so it is set up only
    // once control returns to the event loop after the menu item is triggered.
    QTimer::singleShot(0, [] {
        guitest::whenShown<gui::frmChemSlozEkv>([](gui::frmChemSlozEkv& entry) {
            QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
    });
    choose("mnuEkvChS");
    // QTRY_VERIFY processes events and retries until the window exists and shows results, or until
    // it times out.
    QTRY_VERIFY(child<frmEkvivalent>() && child<frmEkvivalent>()->resultsShown());
    frmEkvivalent* window = child<frmEkvivalent>();
    EXPECT_EQ(window->commands().kind(), app::WindowKind::EquivalentsByComposition);
    EXPECT_GT(window->foundModel()->rowCount(), 0);
    // Handing over the search window's current grade must not leave it marked.
    EXPECT_EQ(search->commands().markedCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Backends, EquivalentsMainWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
