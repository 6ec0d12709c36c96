// The size windows open with inside the main window's area: a screenful of rows where the area
// has room, and never more than the area where it has little (a small or highly scaled screen),
// so that the close button stays in reach.

#include "DemoShellFixture.h"
#include "results/ResultTableModel.h"
#include "results/frmTabZeme.h"
#include "search/frmHledani_podle.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

namespace
{

using WindowOpeningSizeTest = guitest::DemoShellTest;

QMdiSubWindow* frameOf(QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

int rowsInSight(const ResultWindowBase& window)
{
    return window.grid()->viewport()->height() /
           window.grid()->verticalHeader()->defaultSectionSize();
}

// The frame lies in the area and the window's close button is inside what the area shows.
void expectInReach(const QMdiArea& area, ResultWindowBase& window, const char* closeButton)
{
    QMdiSubWindow* frame = frameOf(&window);
    ASSERT_NE(frame, nullptr);
    const QRect shown = area.viewport()->rect();
    EXPECT_TRUE(shown.contains(frame->geometry()))
        << frame->width() << "x" << frame->height() << " in " << shown.width() << "x"
        << shown.height();
    auto* close = window.findChild<QPushButton*>(QLatin1String(closeButton));
    ASSERT_NE(close, nullptr);
    const QRect button(close->mapTo(area.viewport(), QPoint()), close->size());
    EXPECT_TRUE(shown.contains(button));
}

TEST_P(WindowOpeningSizeTest, GradeTableAndSearchResultShowAScreenfulOfRowsWithinTheArea)
{
    const struct {
        QSize mainWindow;
        int leastRows; // of the grade table and of the search result
    } cases[] = {
        {QSize(1400, 1000), 15},
        // 1600 × 1000 at scale 2: the area is lower than the grade table's designed size.
        {QSize(800, 460), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mainWindow.width() << "x" << c.mainWindow.height());
        main->setMinimumSize(QSize(0, 0));
        main->showNormal();
        main->resize(c.mainWindow);
        QApplication::processEvents();
        ASSERT_EQ(main->size(), c.mainWindow);
        const QMdiArea& area = *main->mdiArea();

        auto* countries = main->findChild<QComboBox*>(QStringLiteral("cmbZeme"));
        ASSERT_NE(countries, nullptr);
        emit countries->activated(9);
        QApplication::processEvents();
        auto* table = child<frmTabZeme>();
        ASSERT_NE(table, nullptr);
        expectInReach(area, *table, "SSCommand1");
        EXPECT_GE(rowsInSight(*table), c.leastRows);

        allCountries();
        choose("mnuHledatOznaceni");
        auto* search = child<frmHledani_podle>();
        ASSERT_NE(search, nullptr);
        auto* designation = search->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
        designation->setText(QStringLiteral("1*"));
        QTest::keyClick(designation, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_GT(search->model()->rowCount(), c.leastRows);
        expectInReach(area, *search, "SSCommand4");
        EXPECT_GE(rowsInSight(*search), c.leastRows);

        main->mdiArea()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, WindowOpeningSizeTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
