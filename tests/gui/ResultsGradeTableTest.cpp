// The grade table window on the demonstration data, driven by its keys and dialogs as a user
// drives it.

#include "CaptionDrag.h"

#include "app/Settings.h"
#include "core/results/DemoData.h"
#include "data/GradeQueries.h"
#include "db/Catalog.h"
#include "db/ResultSet.h"
#include "gui/ModelContractGuard.h"
#include "gui/ResultsTestHost.h"
#include "results/GridDetailSplitter.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "results/frmDotazy.h"
#include "results/frmFiltr.h"
#include "results/frmTabZeme.h"
#include "results/frmVyhledat.h"
#include "support/QtPrinting.h"
#include "widgets/MessageBoxSeam.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <algorithm>

namespace
{

using results::GradeTableCountries;
constexpr auto Ferrous = data::DatabaseKind::Ferrous;

class ResultsGradeTableTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        app::setCurrentLanguage(app::lang::Czech);
        connection = demo.connect(QStringLiteral("BREX32_Z"));
        host = std::make_unique<guitest::ResultsTestHost>(*connection, Ferrous, temp.path());
        MessageBoxSeam::enable();
    }
    void TearDown() override
    {
        delete window.data();
        MessageBoxSeam::disable();
    }

    frmTabZeme& open(const GradeTableCountries& countries)
    {
        window = new frmTabZeme(*host, countries);
        EXPECT_TRUE(window->open());
        window->show();
        // The keys reach a window only while it is the active one.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        window->activated();
        return *window;
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The offscreen screen gives the window back its place in front only when asked.
        if (!window->isActiveWindow()) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        }
        QTest::keyClick(window->grid(), key, modifiers);
    }
    int rows() const { return window->model()->rowCount(); }
    QString cell(int row, const char* field) const
    {
        return window->model()
            ->index(row, window->model()->columnOf(QString::fromLatin1(field)))
            .data()
            .toString();
    }
    int currentRow() const { return window->grid()->currentIndex().row(); }
    QStringList objectsOfWindow(int number) const
    {
        const QRegularExpression own(
            QStringLiteral("^(prz|vse|tisk_)3x%1(_[0-9]+|_ozn)?$").arg(number),
            QRegularExpression::CaseInsensitiveOption);
        const db::Catalog catalog(*connection);
        QStringList names;
        for (const auto kind : {db::ObjectKind::View, db::ObjectKind::Table})
            for (const QString& name : catalog.listObjects(kind))
                if (own.match(name).hasMatch())
                    names << name;
        return names;
    }
    bool buttonEnabled(const char* key) const
    {
        return window->toolbar()->button(QString::fromLatin1(key))->isEnabled();
    }

    QTemporaryDir temp;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<guitest::ResultsTestHost> host;
    QPointer<frmTabZeme> window;
};

TEST_P(ResultsGradeTableTest, FilterMoveMarkShowMarkedFindAndCloseLeaveNothingBehind)
{
    open(GradeTableCountries::ofItems(Ferrous, {2, 9, 10})); // AUT, CZE, DEU
    auto contract = std::make_unique<guitest::ModelContractGuard>(window->model());
    const int number = window->commands().CisSoub();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("AUT,CZE,DEU (Značky zemí ...)"));
    EXPECT_EQ(rows(), 89);
    EXPECT_EQ(window->grid()->horizontalHeader()->model()->headerData(
                  window->model()->columnOf(QStringLiteral("znacka")), Qt::Horizontal),
              QStringLiteral("Značka"));
    EXPECT_FALSE(buttonEnabled("tlbP"));

    // F6: the filter dialog; kind DIN keeps the German rows.
    guitest::whenShown<frmFiltr>([](frmFiltr& filter) {
        filter.kindField()->setText(QStringLiteral("DIN"));
        QTest::mouseClick(filter.findChild<QPushButton*>(QStringLiteral("OKButton")),
                          Qt::LeftButton);
    });
    press(Qt::Key_F6);
    ASSERT_EQ(rows(), 43);
    EXPECT_EQ(cell(0, "zeme"), QStringLiteral("DEU"));
    EXPECT_TRUE(buttonEnabled("tlbP"));
    EXPECT_TRUE(host->menuItem(QStringLiteral("mnuP"))->isEnabled());
    EXPECT_FALSE(host->menuItem(QStringLiteral("mnuD"))->isEnabled());

    press(Qt::Key_F4); // back to all three countries
    EXPECT_EQ(rows(), 89);
    EXPECT_TRUE(host->menuItem(QStringLiteral("mnuD"))->isEnabled());
    press(Qt::Key_F5);
    EXPECT_EQ(rows(), 43);

    // Insert marks the current row and moves on.
    window->grid()->setCurrentIndex(window->model()->index(0, 0));
    press(Qt::Key_Insert);
    press(Qt::Key_Insert);
    EXPECT_EQ(currentRow(), 2);
    EXPECT_EQ(window->markedCounter(), QStringLiteral("Označeno : 2 / 43"));
    EXPECT_EQ(window->model()->index(1, 0).data(Qt::BackgroundRole).value<QBrush>(),
              QApplication::palette().brush(QPalette::Highlight));
    EXPECT_FALSE(window->model()->index(2, 0).data(Qt::BackgroundRole).isValid());
    const QString firstMarked = cell(0, "znacka");

    press(Qt::Key_F7); // only the marked rows
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(cell(0, "znacka"), firstMarked);
    EXPECT_TRUE(host->menuItem(QStringLiteral("mnuZobOzn"))->isChecked());
    EXPECT_FALSE(buttonEnabled("tlbFil"));
    EXPECT_FALSE(host->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());
    press(Qt::Key_F7);
    EXPECT_EQ(rows(), 43);
    EXPECT_FALSE(host->menuItem(QStringLiteral("mnuZobOzn"))->isChecked());
    EXPECT_TRUE(host->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());

    // Ctrl+F: find designations C…; Ctrl+D steps through them and starts again after the last.
    guitest::whenShown<frmVyhledat>([this](frmVyhledat& find) {
        // Waiting for the user is no work in progress.
        EXPECT_EQ(host->progress, 0);
        find.designationField()->setText(QStringLiteral("C*"));
        QTest::mouseClick(find.findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
    });
    press(Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(window->commands().bVyhl());
    const int found = window->commands().found().count();
    ASSERT_GT(found, 1);
    EXPECT_TRUE(cell(currentRow(), "znac").startsWith(QLatin1Char('C')));
    EXPECT_TRUE(window->toolbar()->button(QStringLiteral("tlbVD"))->isVisible());
    const int first = currentRow();
    for (int i = 1; i < found; ++i) {
        press(Qt::Key_D, Qt::ControlModifier);
        EXPECT_GT(currentRow(), first);
    }
    press(Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(currentRow(), first);

    // F2: the query information of the window, then closed again.
    press(Qt::Key_F2);
    ASSERT_NE(frmDotazy::current(), nullptr);
    EXPECT_TRUE(host->state().fDotazy);
    const QString info = frmDotazy::current()->plainText();
    EXPECT_TRUE(info.startsWith(window->windowTitle())) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Zem : 'AUT'  NEBO 'CZE'  NEBO 'DEU'")));
    EXPECT_TRUE(info.contains(QStringLiteral("1. Podmínka\nStupeň : 'DIN'")));
    EXPECT_TRUE(
        info.contains(QStringLiteral("Podmínka pro vyhledávání v tabulce : \nZnačka : 'C*'")));
    press(Qt::Key_F2);
    EXPECT_EQ(frmDotazy::current(), nullptr);
    EXPECT_FALSE(host->state().fDotazy);
    EXPECT_FALSE(window->toolbar()->button(QStringLiteral("tlbDotaz"))->isChecked());

    contract.reset();

    const QString marks = temp.filePath(QStringLiteral("ozn%1.bin").arg(number));
    const QString positions = temp.filePath(QStringLiteral("pozice%1.tbl").arg(number));
    ASSERT_TRUE(QFile::exists(marks));
    ASSERT_TRUE(QFile::exists(positions));
    ASSERT_FALSE(objectsOfWindow(number).isEmpty());
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(objectsOfWindow(number), QStringList());
    EXPECT_FALSE(QFile::exists(marks));
    EXPECT_FALSE(QFile::exists(positions));
    EXPECT_EQ(
        connection
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE frm=? AND ozn=1"), {number})
            .toInt(),
        0);
    EXPECT_EQ(host->closed, 1);
    EXPECT_EQ(host->state().frm, app::WindowKind::None);
}

TEST_P(ResultsGradeTableTest, DisplayModesAndTheDetailPane)
{
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    // The first activation shows the composition of the current record.
    ASSERT_TRUE(window->detailPane()->isVisible());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Label1"))->isVisible());
    QTextCursor cursor(window->detailPane()->document());
    cursor.movePosition(QTextCursor::NextCharacter);
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(cursor.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(window->detailPane()->toPlainText().startsWith(cell(0, "znacka")));

    // A record with a note shows "Pozn." in red italics.
    int noted = 0;
    while (noted < rows() && !window->commands()
                                  .rows()
                                  ->value(noted, QStringLiteral("poznamka"))
                                  .toString()
                                  .contains(QStringLiteral("Pozn."), Qt::CaseInsensitive))
        ++noted;
    if (noted < rows()) {
        window->grid()->setCurrentIndex(window->model()->index(noted, 0));
        const QString text = window->detailPane()->toPlainText();
        QTextCursor at(window->detailPane()->document());
        at.setPosition(int(text.indexOf(QStringLiteral("pozn."), 0, Qt::CaseInsensitive)) + 1);
        EXPECT_EQ(at.charFormat().foreground().color(), QColor(255, 0, 0));
        EXPECT_TRUE(at.charFormat().fontItalic());
    }

    press(Qt::Key_F12); // basic data
    EXPECT_FALSE(window->detailPane()->isVisible());
    EXPECT_TRUE(window->findChild<QLabel*>(QStringLiteral("Label3"))->isVisible());
    EXPECT_FALSE(window->toolbar()->button(QStringLiteral("tlbZakl"))->isEnabled());
    EXPECT_TRUE(
        window->grid()->isColumnHidden(window->model()->columnOf(QStringLiteral("poznamka"))));

    press(Qt::Key_F12, Qt::ShiftModifier); // composition of all rows, wrapped in tall rows
    const int composition = window->model()->columnOf(QStringLiteral("poznamka"));
    EXPECT_FALSE(window->grid()->isColumnHidden(composition));
    EXPECT_TRUE(window->grid()->wordWrap());
    EXPECT_GT(window->grid()->verticalHeader()->defaultSectionSize(), 40);
    EXPECT_EQ(window->model()->headerData(composition, Qt::Horizontal).toString(),
              QStringLiteral("Chemické složení"));
    EXPECT_EQ(window->recordCounter(), QStringLiteral("Záznam : 1 / %1").arg(rows()));

    press(Qt::Key_F12, Qt::ControlModifier);
    EXPECT_TRUE(window->detailPane()->isVisible());
    // Equal countries of neighbouring rows are drawn as one cell.
    const int country = window->model()->columnOf(QStringLiteral("zeme"));
    EXPECT_TRUE(
        window->model()->index(1, country).data(ResultTableModel::SameAsAboveRole).toBool());
}

// Ctrl and Shift clicks select several rows, Ctrl+Insert copies them with a header of the
// visible captions in the header's order; Insert still marks the current row only.
TEST_P(ResultsGradeTableTest, SelectedRowsGoToTheClipboardAsTabSeparatedText)
{
    open(GradeTableCountries::ofItems(Ferrous, {2, 9, 10}));
    QTableView* grid = window->grid();
    QHeaderView* header = grid->horizontalHeader();
    const int designation = window->model()->columnOf(QStringLiteral("znacka"));
    const int country = window->model()->columnOf(QStringLiteral("zeme"));
    ASSERT_FALSE(grid->isColumnHidden(designation));
    // The user dragged the designation in front of everything.
    header->moveSection(header->visualIndex(designation), 0);
    auto click = [&](int row, Qt::KeyboardModifiers modifiers) {
        const QRect cell = grid->visualRect(window->model()->index(row, designation));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, cell.center());
    };
    click(2, Qt::NoModifier);
    click(3, Qt::ShiftModifier);
    click(6, Qt::ControlModifier);
    EXPECT_EQ(currentRow(), 6);
    EXPECT_EQ(window->commands().currentRow(), 6);

    QApplication::clipboard()->clear();
    press(Qt::Key_Insert, Qt::ControlModifier);
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 5)
        << lines.join(QLatin1Char('|'))
               .toStdString(); // the header, three rows and the end of the last line
    EXPECT_TRUE(lines.last().isEmpty());
    const QStringList captions = lines[0].split(QLatin1Char('\t'));
    int visible = 0;
    for (int column = 0; column < window->model()->columnCount(); ++column)
        visible += grid->isColumnHidden(column) ? 0 : 1;
    EXPECT_EQ(captions.size(), visible) << lines[0].toStdString();
    EXPECT_EQ(captions[0], QStringLiteral("Značka"));
    EXPECT_EQ(captions.indexOf(QStringLiteral("Značka"), 1), -1) << lines[0].toStdString();
    const int countryAt =
        int(captions.indexOf(window->model()->headerData(country, Qt::Horizontal).toString()));
    ASSERT_GT(countryAt, 0) << lines[0].toStdString();
    const QList<int> selected = {2, 3, 6};
    for (int i = 0; i < selected.size(); ++i) {
        const QStringList values = lines[i + 1].split(QLatin1Char('\t'));
        ASSERT_EQ(values.size(), captions.size()) << lines[i + 1].toStdString();
        EXPECT_EQ(values[0], cell(selected[i], "znacka"));
        // Merged cells are drawn once, yet every row carries its own country.
        EXPECT_EQ(values[countryAt], cell(selected[i], "zeme"));
    }

    // Marks know nothing of the selection: Insert marks the current row and moves on.
    press(Qt::Key_Insert);
    EXPECT_EQ(window->commands().markedCount(), 1);
    EXPECT_EQ(currentRow(), 7);
    const QItemSelectionModel* selection = grid->selectionModel();
    EXPECT_TRUE(selection->isSelected(window->model()->index(7, designation)));
    EXPECT_FALSE(selection->isSelected(window->model()->index(2, designation)));
    EXPECT_FALSE(selection->isSelected(window->model()->index(6, designation)));
}

// The standard takes the width the other columns leave, in every size of the window; the grid
// gets most of the height over the detail pane; the close button is a button, not a bar; a
// width the user set survives a filter and a history step.
TEST_P(ResultsGradeTableTest, ColumnsFillTheGridAndUserWidthsStay)
{
    app::Settings settings{temp.filePath(QStringLiteral("settings"))};
    host->positionSettings = &settings;
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    const auto columnsWidth = [this] {
        int sum = 0;
        for (int c = 0; c < window->model()->columnCount(); ++c)
            if (!window->grid()->isColumnHidden(c))
                sum += window->grid()->columnWidth(c);
        return sum;
    };
    const int standard = window->model()->columnOf(QStringLiteral("norma"));
    const int designation = window->model()->columnOf(QStringLiteral("znacka"));
    for (const QSize size : {QSize(700, 600), QSize(1200, 800)}) {
        window->resize(size);
        QCoreApplication::processEvents();
        EXPECT_EQ(columnsWidth(), window->grid()->viewport()->width()) << size.width();
        EXPECT_GT(window->grid()->columnWidth(standard),
                  window->grid()->columnWidth(designation) / 2);
    }
    EXPECT_GT(window->grid()->height(), 2 * window->detailPane()->height());
    auto* close = window->findChild<QPushButton*>(QStringLiteral("SSCommand1"));
    EXPECT_LT(close->width(), window->width() / 4);

    // The user drags the right edge of the designation's caption 40 pixels to the left.
    const int dragged = window->grid()->columnWidth(designation) - 40;
    guitest::dragCaptionEdge(*window->grid()->horizontalHeader(), designation, -40);
    ASSERT_EQ(window->grid()->columnWidth(designation), dragged);
    ASSERT_TRUE(window->Predej(data::designationCondition(QStringLiteral("1*"))));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->grid()->columnWidth(designation), dragged);
    EXPECT_EQ(columnsWidth(), window->grid()->viewport()->width());
    window->commands().Prvni(); // a step back in the history
    QCoreApplication::processEvents();
    EXPECT_EQ(window->grid()->columnWidth(designation), dragged);
    EXPECT_EQ(columnsWidth(), window->grid()->viewport()->width());

    // The next grade table starts with the width the user gave.
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    window->resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->grid()->columnWidth(designation), dragged);
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host->positionSettings = nullptr;
}

// The grid keeps most of the height over the detail pane. Where the user moves the split stays
// while the window changes size and the pane comes and goes, and the next grade table starts
// with it; a stored share out of reason leaves each part a part.
TEST_P(ResultsGradeTableTest, TheSplitTheUserMovesIsKeptForTheNextGradeTable)
{
    app::Settings settings{temp.filePath(QStringLiteral("settings"))};
    host->positionSettings = &settings;
    const auto split = [this] {
        return window->findChild<GridDetailSplitter*>(QStringLiteral("gridDetailSplit"));
    };
    const auto gridShare = [&split] {
        const QList<int> sizes = split()->sizes();
        return sizes[0] * 1000 / (sizes[0] + sizes[1]);
    };
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    window->resize(900, 700);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->detailPane()->isVisible());
    EXPECT_NEAR(gridShare(), 750, 5);

    guitest::dragSplitHandle(*split(), 1, -150);
    const int moved = gridShare();
    EXPECT_LT(moved, 650);
    EXPECT_NEAR(settings.value(app::SettingKey::GradeTableGridShare).toInt(), moved, 5);
    window->resize(1100, 900);
    QCoreApplication::processEvents();
    EXPECT_NEAR(gridShare(), moved, 5);
    press(Qt::Key_F12); // basic data: no pane
    press(Qt::Key_F12, Qt::ControlModifier);
    QCoreApplication::processEvents();
    ASSERT_TRUE(window->detailPane()->isVisible());
    EXPECT_NEAR(gridShare(), moved, 5);

    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    window->resize(800, 600);
    QCoreApplication::processEvents();
    EXPECT_NEAR(gridShare(), moved, 5);
    EXPECT_FALSE(settings.contains(app::SettingKey::FoundStandardsGridShare));

    for (const char* stored : {"5", "99999", "half"}) {
        window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settings.setValue(app::SettingKey::GradeTableGridShare, QString::fromLatin1(stored));
        open(GradeTableCountries::ofItems(Ferrous, {9}));
        window->resize(800, 600);
        QCoreApplication::processEvents();
        EXPECT_GE(gridShare(), 95) << stored;
        EXPECT_LE(gridShare(), 905) << stored;
    }
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    host->positionSettings = nullptr;
}

// The window's toolbar tips are plain words with their key: no mnemonic mark of a caption.
TEST_P(ResultsGradeTableTest, ToolbarTipsAreWordsWithTheirKey)
{
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    for (QAction* action : window->toolbar()->findChildren<QAction*>())
        EXPECT_FALSE(action->toolTip().contains(QLatin1Char('&')))
            << action->objectName().toStdString();
    EXPECT_EQ(window->toolbar()->button(QStringLiteral("tlbVyhl"))->toolTip(),
              QStringLiteral("Vyhledat (Ctrl + F)"));
}

// A click on a caption sorts the rows of each country by that column, a second click the other
// way; the caption shows the order and the current record stays.
TEST_P(ResultsGradeTableTest, ClickingACaptionSortsByItsColumn)
{
    open(GradeTableCountries::ofItems(Ferrous, {9})); // CZE
    const auto keysShown = [this] {
        QStringList keys;
        for (int row = 0; row < rows(); ++row)
            keys << cell(row, "key_int");
        return keys;
    };
    const auto designations = [this] {
        QStringList shown;
        for (int row = 0; row < rows(); ++row)
            shown << cell(row, "znacka");
        return shown;
    };
    const QStringList byKey = keysShown();
    window->grid()->setCurrentIndex(window->model()->index(2, 0));
    const QString current = cell(2, "key_int");
    QHeaderView* header = window->grid()->horizontalHeader();
    const int designation = window->model()->columnOf(QStringLiteral("znacka"));
    const auto clickCaption = [&] {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(designation) + 4, 4));
    };

    clickCaption();
    EXPECT_TRUE(header->isSortIndicatorShown());
    EXPECT_EQ(header->sortIndicatorSection(), designation);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_NE(keysShown(), byKey);
    EXPECT_EQ(cell(currentRow(), "key_int"), current);
    const QStringList ascending = designations();

    clickCaption();
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    QStringList reversed = ascending;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(designations(), reversed);
    EXPECT_EQ(cell(currentRow(), "key_int"), current);

    // The key sort of the toolbar puts the keys back in charge.
    window->SetrX();
    EXPECT_NE(header->sortIndicatorSection(), designation);
}

// A run of equal cells ends where a country's group ends, and a selected row shows its values.
TEST_P(ResultsGradeTableTest, MergedCellsStayWithinTheirCountry)
{
    open(GradeTableCountries::ofItems(Ferrous, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    // C45 is a designation of many countries: its rows meet country after country.
    ASSERT_TRUE(window->Predej(data::designationCondition(QStringLiteral("C45"))));
    ResultTableModel& model = *window->model();
    const int country = model.columnOf(QStringLiteral("zeme"));
    // The merged columns besides the country: the material group and the designation.
    QList<int> merged{model.columnOf(QStringLiteral("znacka"))};
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.fieldOf(column).endsWith(QStringLiteral("vyznam")))
            merged << column;
    ASSERT_EQ(merged.size(), 2);
    int boundaries = 0; // where two countries meet with the same value
    for (const int column : merged) {
        for (int row = 1; row < model.rowCount(); ++row) {
            const QModelIndex lower = model.index(row, column);
            const QModelIndex upper = model.index(row - 1, column);
            if (model.index(row, country).data() == model.index(row - 1, country).data() ||
                lower.data().toString().isEmpty() || lower.data() != upper.data())
                continue;
            ++boundaries;
            EXPECT_FALSE(lower.data(ResultTableModel::SameAsAboveRole).toBool()) << row;
            EXPECT_FALSE(upper.data(ResultTableModel::SameAsBelowRole).toBool()) << row;
        }
    }
    ASSERT_GT(boundaries, 0) << "the demo data must let a run meet another country";
}

TEST_P(ResultsGradeTableTest, TwoWindowsWithTheirOwnCountriesSideBySide)
{
    open(GradeTableCountries::ofItems(Ferrous, {9}));
    QPointer<frmTabZeme> czech = window;
    ASSERT_TRUE(czech->commands().Predej(QStringLiteral("znac LIKE '1%'")));
    auto* german = new frmTabZeme(*host, GradeTableCountries::ofItems(Ferrous, {2, 10}));
    ASSERT_TRUE(german->open());
    german->show();
    german->activated();
    EXPECT_EQ(host->shownCountries, (QList<int>{2, 10}));
    EXPECT_FALSE(host->menuItem(QStringLiteral("mnuP"))->isEnabled());
    EXPECT_NE(german->commands().CisSoub(), czech->commands().CisSoub());

    czech->activated();
    EXPECT_EQ(host->shownCountries, QList<int>{9});
    EXPECT_TRUE(host->menuItem(QStringLiteral("mnuP"))->isEnabled());
    EXPECT_EQ(host->state().frm, app::WindowKind::GradeTable);
    // Each sorts on its own: the second still offers descending first.
    czech->SetrX();
    EXPECT_EQ(host->menuItem(QStringLiteral("mnuSetr"))->text(), app::txt(515));
    german->activated();
    EXPECT_EQ(host->menuItem(QStringLiteral("mnuSetr"))->text(), app::txt(215));
    german->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(czech->commands().rowCount(), czech->model()->rowCount());
}

INSTANTIATE_TEST_SUITE_P(Backends, ResultsGradeTableTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
