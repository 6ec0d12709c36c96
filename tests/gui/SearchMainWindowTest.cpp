// The search windows inside the program's main window: opened from its Funkce menu after a real
// login, filtered by composition and corrected through its menus, closed with its close command.

#include "DialogChecks.h"
#include "ShellFixture.h"
#include "app/MdiBrexHost.h"
#include "app/ResultWindowsSetup.h"
#include "app/SearchWindowsSetup.h"
#include "controls/TCheckBox.h"
#include "core/results/DemoData.h"
#include "db/Catalog.h"
#include "gui/ResultsTestHost.h"
#include "results/ResultTableModel.h"
#include "search/frmChemSlozEkv.h"
#include "search/frmHledani_podle.h"
#include "search/frmNalezeneNormy.h"
#include "shell/MainWindowState.h"
#include "widgets/frmZeme.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

class SearchMainWindowTest : public guitest::ShellTest,
                             public ::testing::WithParamInterface<db::Backend>
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        demo = &resultstest::demoServer(GetParam());
        if (!demo->unavailableReason().isEmpty())
            GTEST_SKIP() << demo->unavailableReason().toStdString();
        MdiBrex& shell = startMainWindow(demo->params().databasePrefix);
        installResultWindows(shell);
        host = std::make_unique<MdiBrexHost>(shell);
        installSearchWindows(shell, *host);
        logIn(demo->params());
        if (shell.Databaze() != QLatin1String("BREX32_Z"))
            shell.ChooseDatabase(QStringLiteral("BREX32_Z"));
        ASSERT_EQ(shell.Databaze(), QStringLiteral("BREX32_Z"));
    }
    void TearDown() override
    {
        if (main)
            main->mdiArea()->closeAllSubWindows();
        ShellTest::TearDown();
        host.reset();
    }

    template <typename Window> Window* child() const
    {
        for (QMdiSubWindow* sub : main->mdiArea()->subWindowList())
            if (auto* window = qobject_cast<Window*>(sub->widget()))
                return window;
        return nullptr;
    }
    void choose(const char* menuItem)
    {
        QAction* item = main->menuItem(QString::fromLatin1(menuItem));
        ASSERT_NE(item, nullptr) << menuItem;
        ASSERT_TRUE(item->isEnabled()) << menuItem;
        item->trigger();
        QApplication::processEvents();
    }
    // The country dialog answered with all countries.
    static void allCountries()
    {
        guitest::whenShown<gui::frmZeme>([](gui::frmZeme& countries) {
            QTest::mouseClick(countries.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                              Qt::LeftButton);
        });
    }
    // The composition entry answered with these limits of one element, then with OK.
    static void enterComposition(const QString& element, const QString& minimum,
                                 const QString& maximum)
    {
        guitest::whenShown<gui::frmChemSlozEkv>(
            [element, minimum, maximum](gui::frmChemSlozEkv& entry) {
                const int row = entry.entry().rowOf(element);
                entry.entry().setLimit(row, equivalents::LimitColumn::Minimum, minimum);
                entry.entry().setLimit(row, equivalents::LimitColumn::Maximum, maximum);
                entry.entryChanged();
                QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
                if (entry.isVisible())
                    entry.reject();
            });
    }

    resultstest::DemoServer* demo = nullptr;
    std::unique_ptr<MdiBrexHost> host;
};

TEST_P(SearchMainWindowTest, DesignationSearchFromTheMenuFilteredByComposition)
{
    allCountries();
    choose("mnuHledatOznaceni");
    frmHledani_podle* window = child<frmHledani_podle>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->state().frm, 3);
    auto* designation = window->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
    designation->setText(QStringLiteral("X*"));
    QTest::keyClick(designation, Qt::Key_Return);
    const int all = window->model()->rowCount();
    ASSERT_GT(all, 1);
    // The filter by composition is offered now that there is a result.
    ASSERT_TRUE(main->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());
    enterComposition(QStringLiteral("Ni"), QStringLiteral("8"), QString());
    choose("mnuFiltrChS");
    EXPECT_EQ(window->commands().history().CurrentView(), 1);
    EXPECT_GT(window->model()->rowCount(), 0);
    EXPECT_LT(window->model()->rowCount(), all);
    EXPECT_TRUE(main->menuItem(QStringLiteral("mnuP"))->isEnabled());
    guitest::saveScreenshot(*main, QStringLiteral("mdiBREX_frmHledani_podle"));

    const QString base = window->commands().baseName();
    choose("mnuKon");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(child<frmHledani_podle>(), nullptr);
    EXPECT_EQ(main->state().frm, 10);
    EXPECT_FALSE(db::Catalog(main->session().cnCon()).tableExists(base));
}

TEST_P(SearchMainWindowTest, CompositionSearchFromTheMenuAndItsCorrection)
{
    allCountries();
    QTimer::singleShot(0, [] {
        enterComposition(QStringLiteral("C"), QStringLiteral("0,4"), QStringLiteral("0,5"));
    });
    choose("mnuHledatChemSlozeni");
    frmNalezeneNormy* window = child<frmNalezeneNormy>();
    ASSERT_NE(window, nullptr);
    const int first = window->model()->rowCount();
    ASSERT_GT(first, 0);
    EXPECT_EQ(main->state().frm, 2);
    // Found standards are not filtered by composition again.
    EXPECT_FALSE(main->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());

    enterComposition(QStringLiteral("C"), QStringLiteral("0,3"), QStringLiteral("0,5"));
    choose("mnuOprava");
    EXPECT_GT(window->model()->rowCount(), first);
    guitest::saveScreenshot(*main, QStringLiteral("mdiBREX_frmNalezeneNormy"));

    const QString table = window->commands().baseName();
    choose("mnuKon");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(child<frmNalezeneNormy>(), nullptr);
    EXPECT_FALSE(db::Catalog(main->session().cnCon()).tableExists(table));
}

INSTANTIATE_TEST_SUITE_P(Backends, SearchMainWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
