// The two update windows in every language: the log with the steps of a whole update and a
// transfer's note, and the password dialog. Every text fits where it stands and the window's
// title is not cut. BREX_SCREENSHOT_DIR keeps a picture of each for a person to look at.

#include "DialogChecks.h"

#include "app/TextTable.h"
#include "update/FrmAktualizace.h"
#include "update/FrmHeslo.h"
#include "widgets/CaptionWidth.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// The steps of an update from the Internet as the log shows them.
constexpr int Steps[] = {675, 2812, 634, 635, 636, 637};

// A text of the table's cell is shown whole when its column is as wide as the text.
void expectCellsFit(const QTableWidget& log)
{
    const int padding = 2 * log.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &log);
    for (int column = 0; column < log.columnCount(); ++column) {
        const QString heading = log.horizontalHeaderItem(column)->text();
        EXPECT_LE(log.fontMetrics().horizontalAdvance(heading),
                  log.horizontalHeader()->sectionSize(column))
            << "heading " << heading.toStdString();
        for (int row = 0; row < log.rowCount(); ++row) {
            const QString text = log.item(row, column)->text();
            EXPECT_LE(log.fontMetrics().horizontalAdvance(text) + padding, log.columnWidth(column))
                << text.toStdString();
        }
    }
}

class UpdateWindowLayoutTest : public ::testing::TestWithParam<int>
{
protected:
    void SetUp() override { app::setCurrentLanguage(GetParam()); }
    void TearDown() override { app::setCurrentLanguage(app::lang::Czech); }
    QString tag(const char* window) const
    {
        return QStringLiteral("%1_%2").arg(QLatin1String(window), guitest::languageTag(GetParam()));
    }
};

TEST_P(UpdateWindowLayoutTest, LogOfAWholeUpdateFits)
{
    QWidget owner;
    auto* window = new gui::FrmAktualizace(&owner);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->startLog();
    window->setRunning(true);
    for (const int step : Steps) {
        window->logStep(app::TextId{step});
        if (step == 675)
            // A transfer's note as the download writes it.
            window->setNote(QStringLiteral("aktual.z00: 65536 / 131072 kB"));
    }
    window->setRunning(false);
    window->showCompleted();
    QApplication::processEvents();

    EXPECT_EQ(window->windowTitle(), app::txt(622));
    EXPECT_GE(window->width(), widthForCaption(window, window->windowTitle()))
        << "the title is cut";
    guitest::expectNothingCutOffOrOverlapping(*window);
    expectCellsFit(*window->log());
    // Every step in sight.
    EXPECT_FALSE(window->log()->verticalScrollBar()->isVisible());
    EXPECT_FALSE(window->log()->horizontalScrollBar()->isVisible());
    guitest::saveScreenshot(*window, tag("frmAktualizace"));
    window->dismiss();
}

TEST_P(UpdateWindowLayoutTest, PasswordDialogFits)
{
    gui::FrmHeslo dialog(nullptr);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_GE(dialog.width(), widthForCaption(&dialog, dialog.windowTitle())) << "the title is cut";
    guitest::expectNothingCutOffOrOverlapping(dialog);
    guitest::saveScreenshot(dialog, tag("frmHeslo"));
}

INSTANTIATE_TEST_SUITE_P(Languages, UpdateWindowLayoutTest,
                         ::testing::Values(app::lang::Czech, app::lang::Slovak, app::lang::English,
                                           app::lang::German),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return guitest::languageTag(info.param).toStdString();
                         });

} // namespace
