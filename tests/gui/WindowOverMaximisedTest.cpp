// A window opened while another fills the main window's area: it comes up whole, maximised like
// the one under it, and shows its rows; restored, it has the size of what it shows.

#include "DemoShellFixture.h"
#include "results/ResultTableModel.h"
#include "results/frmTabZeme.h"
#include "search/frmHledani_podle.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace
{

using WindowOverMaximisedTest = guitest::DemoShellTest;

QMdiSubWindow* frameOf(QWidget* window)
{
    return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
}

// Maximised, the frame covers the area; otherwise the window has at least the room its layout
// asks for. Either way the grid, when shown, has room for some rows.
void expectWhole(const QMdiArea& area, ResultWindowBase& window, const char* when)
{
    SCOPED_TRACE(when);
    QMdiSubWindow* frame = frameOf(&window);
    ASSERT_NE(frame, nullptr);
    if (frame->isMaximized()) {
        EXPECT_EQ(frame->geometry(), area.viewport()->rect());
    }
    EXPECT_GE(window.width(), window.minimumSizeHint().width());
    EXPECT_GE(window.height(), window.minimumSizeHint().height());
    if (window.grid()->isVisibleTo(&window)) {
        EXPECT_GE(window.grid()->viewport()->height(),
                  3 * window.grid()->verticalHeader()->defaultSectionSize());
    }
}

TEST_P(WindowOverMaximisedTest, ASearchOpenedOverAMaximisedGradeTableIsWholeAndShowsItsRows)
{
    auto* countries = main->findChild<QComboBox*>(QStringLiteral("cmbZeme"));
    ASSERT_NE(countries, nullptr);
    emit countries->activated(9);
    QMdiSubWindow* table = frameOf(child<frmTabZeme>());
    ASSERT_NE(table, nullptr);
    table->showMaximized();
    QApplication::processEvents();

    allCountries();
    choose("mnuHledatOznaceni");
    auto* search = child<frmHledani_podle>();
    ASSERT_NE(search, nullptr);
    QApplication::processEvents();
    expectWhole(*main->mdiArea(), *search, "input form");
    EXPECT_EQ(main->mdiArea()->activeSubWindow(), frameOf(search));

    auto* designation = search->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
    designation->setText(QStringLiteral("11*"));
    QTest::keyClick(designation, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_GT(search->model()->rowCount(), 0);
    expectWhole(*main->mdiArea(), *search, "result");

    frameOf(search)->showNormal();
    QApplication::processEvents();
    EXPECT_FALSE(frameOf(search)->isMaximized());
    expectWhole(*main->mdiArea(), *search, "restored");
}

INSTANTIATE_TEST_SUITE_P(Backends, WindowOverMaximisedTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
