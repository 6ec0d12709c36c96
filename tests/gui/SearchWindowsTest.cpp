// The search windows on the demonstration data, driven by their fields, buttons and dialogs as
// a user drives them: by designation, by standard, by chemical composition with its correction,
// and a grade table filtered by composition.

#include "CaptionDrag.h"
#include "DialogChecks.h"

#include "app/Settings.h"
#include "app/TextTable.h"
#include "controls/TCheckBox.h"
#include "controls/Twips.h"
#include "core/results/DemoData.h"
#include "data/SearchForms.h"
#include "db/Catalog.h"
#include "db/ResultSet.h"
#include "gui/ModelContractGuard.h"
#include "gui/ResultsTestHost.h"
#include "results/ResultGridLayout.h"
#include "results/ResultTableModel.h"
#include "results/ResultToolbar.h"
#include "results/frmDotazy.h"
#include "results/frmTabZeme.h"
#include "search/CompositionPane.h"
#include "search/CompositionSearchFlow.h"
#include "search/frmChemSlozEkv.h"
#include "search/frmHledani_podle.h"
#include "search/frmNalezeneNormy.h"
#include "support/QtPrinting.h"
#include "widgets/MessageBoxSeam.h"
#include "widgets/frmZeme.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include <set>

namespace
{

using results::GradeTableCountries;
using search::SearchMode;
// Every window, schema call and layout in these tests uses this one database kind.
constexpr auto Ferrous = data::DatabaseKind::Ferrous;

using Keys = std::multiset<int>;

// The fixture gives each test a fresh connection to the demonstration server for its backend, a
// ResultsTestHost that keeps its files in a temporary directory, and recorded message boxes.
// Windows opened through showWindow are deleted in TearDown.
class SearchWindowsTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        // When the demonstration server reports a reason it is unavailable, the test is skipped
        // with that reason instead of failing.
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        // The expectations compare literal Czech titles and texts, such as "Hledat dle značky", so
        // the language is set before any window is built.
        app::setCurrentLanguage(app::lang::Czech);
        connection = demo.connect(QStringLiteral("BREX32_Z"));
        // As at a login.
        data::schema::ensureGradesWithComposition(*connection, Ferrous);
        // The host is given the temporary directory, which is where the tests look for the files
        // the windows create and remove, such as ozn<number>.bin.
        host = std::make_unique<guitest::ResultsTestHost>(*connection, Ferrous, temp.path());
        // With the seam enabled, the texts of message boxes are collected for messages() instead
        // of waiting for a user.
        MessageBoxSeam::enable();
    }
    void TearDown() override
    {
        // The list holds QPointers. A window that has already been destroyed reads as null here,
        // and deleting null does nothing.
        for (QWidget* window : opened)
            delete window;
        MessageBoxSeam::disable();
        // WindowsInEveryLanguageFit switches languages, so Czech is put back for the next test.
        app::setCurrentLanguage(app::lang::Czech);
    }

    // The window is recorded for TearDown, shown, and waited on until it is the active window.
    // Only then is activated() called on it, and the same window is returned as a reference.
    template <typename Window> Window& showWindow(Window* window)
    {
        opened << window;
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        window->activated();
        return *window;
    }
    frmHledani_podle& openSearch(SearchMode mode, const QString& pom)
    {
        // The result of fromChoice is dereferenced without a check, so pom must be a choice it
        // accepts. The window is heap-allocated and owned by the fixture through opened.
        return showWindow(
            new frmHledani_podle(*host, mode, *GradeTableCountries::fromChoice(Ferrous, pom)));
    }

    // Keys of the rows a window shows, in grid order.
    static QList<int> shownKeys(ResultWindowBase& window)
    {
        QList<int> keys;
        // Each row is read through the model in display order, taking its key_int column, so the
        // result can be compared with a query that has the same ORDER BY.
        const int column = window.model()->columnOf(QStringLiteral("key_int"));
        for (int row = 0; row < window.model()->rowCount(); ++row)
            keys << window.model()->index(row, column).data().toInt();
        return keys;
    }
    // The same grades asked of the data directly.
    QList<int> keysOf(const QString& select)
    {
        QList<int> keys;
        // The first column of each row becomes an int. The queries passed in order by zeme,key_int
        // so that they match the grid's order.
        for (const auto& row : connection->rows(select))
            keys << row[0].toInt();
        return keys;
    }
    void click(QWidget& window, const char* name)
    {
        auto* button = window.findChild<QPushButton*>(QLatin1String(name));
        // A failed ASSERT inside this void helper only returns from the helper. The test itself
        // goes on and fails at its next check.
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        // Events are processed after the click, so work the click queued is done before the next
        // check.
        QApplication::processEvents();
    }
    void typeInto(QWidget& window, const char* field, const QString& text)
    {
        auto* edit = window.findChild<QLineEdit*>(QLatin1String(field));
        ASSERT_NE(edit, nullptr) << field;
        edit->setFocus();
        // Everything is selected first, so the typed text replaces the field's contents instead of
        // being added to them.
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QStringList messages() const
    {
        QStringList texts;
        // The seam keeps every message of the test, so the list grows. After two searches that
        // found nothing, it holds text 502 twice.
        for (const ShownMessage& m : MessageBoxSeam::shown())
            texts << m.text;
        return texts;
    }
    QStringList objectsOf(const QString& pattern)
    {
        // The match ignores case, so a name is found however the backend stores the case of its
        // objects.
        const QRegularExpression own(pattern, QRegularExpression::CaseInsensitiveOption);
        const db::Catalog catalog(*connection);
        QStringList names;
        // Both views and tables of the connection are searched, so no leftover object of either
        // kind escapes the check.
        for (const auto kind : {db::ObjectKind::View, db::ObjectKind::Table})
            for (const QString& name : catalog.listObjects(kind))
                if (own.match(name).hasMatch())
                    names << name;
        return names;
    }
    // The grid shows what its layout table says: every captioned field under its caption and
    // at least as wide as designed where the caption may widen it, every hidden field hidden.
    static void expectGridFollowsItsLayout(ResultWindowBase& window, results::ResultGrid grid)
    {
        const results::GridLayout layout = results::gridLayout(grid, QString());
        QTableView& view = *window.grid();
        for (const results::GridColumn& column : layout.columns) {
            // A field of the layout that is missing from the model stops this column's checks
            // through ASSERT_GE. Each visible column must carry the translated caption of its
            // layout entry.
            const int index = window.model()->columnOf(column.field);
            ASSERT_GE(index, 0) << column.field.toStdString();
            EXPECT_FALSE(view.isColumnHidden(index)) << column.field.toStdString();
            EXPECT_EQ(window.model()->headerData(index, Qt::Horizontal).toString(),
                      app::txt(column.caption));
            // Width is only checked for AtLeastCaption columns. The designed width is given in
            // twips and is converted for this view before the comparison.
            if (column.fit == results::ColumnFit::AtLeastCaption) {
                EXPECT_GE(view.columnWidth(index), controls::twips(view, column.widthTwips))
                    << column.field.toStdString();
            }
        }
        for (const QString& field : layout.hiddenFields) {
            const int index = window.model()->columnOf(field);
            // A hidden field passes whether it is absent from the model (index below zero) or
            // present but hidden.
            EXPECT_TRUE(index < 0 || view.isColumnHidden(index)) << field.toStdString();
        }
    }
    // The panel's halves: element and value captions as the layout table gives them.
    static void expectPaneFollowsItsLayout(CompositionPane& pane, results::ResultGrid grid)
    {
        const results::GridLayout layout = results::gridLayout(grid, QString());
        // The panel must have exactly as many columns as the layout, and each caption is compared
        // after trimming its spaces.
        ASSERT_EQ(pane.panel()->columnCount(), layout.columns.size());
        for (int column = 0; column < layout.columns.size(); ++column)
            EXPECT_EQ(pane.panel()->horizontalHeaderItem(column)->text().trimmed(),
                      app::txt(layout.columns.at(column).caption));
    }
    // Types limits into the composition entry on screen: element, minimum, maximum.
    static void enterLimits(gui::frmChemSlozEkv& dialog,
                            const QList<std::tuple<QString, QString, QString>>& limits)
    {
        for (const auto& [element, minimum, maximum] : limits) {
            // The row is found by element name, and column 1 is made current, which is where the
            // minimum is typed. Events are then processed so the editor has focus before keys are
            // sent to the focus widget.
            const int row = dialog.entry().rowOf(element);
            dialog.grid()->setCurrentIndex(dialog.grid()->model()->index(row, 1));
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), minimum);
            // Tab moves from the minimum to the maximum. With an empty maximum, keyClicks types
            // nothing and only the second Tab is sent.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), maximum);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QApplication::processEvents();
        }
    }

    // The directory lives as long as the fixture, so files the windows write during a test can
    // still be checked before TearDown.
    QTemporaryDir temp;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<guitest::ResultsTestHost> host;
    QList<QPointer<QWidget>> opened;
};

TEST_P(SearchWindowsTest, DesignationSearchGrowsToItsResultAndShrinksBackOnEdit)
{
    frmHledani_podle& window =
        openSearch(SearchMode::Designation, QStringLiteral("(zeme='CZE' OR zeme='DEU')"));
    // The window's number is read at the start, because the names of its database objects and
    // files contain it and are checked after close.
    const int number = window.commands().CisSoub();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hledat dle značky"));
    EXPECT_EQ(host->state().frm, app::WindowKind::SearchByDesignation);
    auto* grid = window.findChild<QTableView*>(QStringLiteral("tdbNormy"));
    ASSERT_NE(grid, nullptr);
    // Before a search the window is in its input form: the grid is hidden, and inputHeight records
    // that height for comparison after the window grows.
    EXPECT_FALSE(grid->isVisible());
    EXPECT_FALSE(window.toolbar()->button(QStringLiteral("tlbFil"))->isEnabled());
    // Before a search there is no grade to show the composition of, nothing to filter.
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdChemSloz"))->isEnabled());
    EXPECT_FALSE(host->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());
    const int inputHeight = window.height();

    // Typed with blanks and a dash, found in its search form.
    typeInto(window, "txtOznaceni", QStringLiteral("x5crni 18-10"));
    click(window, "SSCommand3");
    guitest::ModelContractGuard contract(window.model());
    // Worked example: the typed "x5crni 18-10" must show exactly the CZE and DEU grades whose znac
    // is 'X5CrNi1810'. Blanks and the dash are dropped and the case follows the stored form.
    const QList<int> expected =
        keysOf(QStringLiteral("SELECT key_int FROM vse WHERE zeme IN ('CZE','DEU') AND "
                              "znac='X5CrNi1810' ORDER BY zeme,key_int"));
    // A non-empty expectation keeps the comparison below from passing on two empty lists.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(shownKeys(window), expected);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_GT(window.height(), inputHeight);
    // The title repeats the designation exactly as typed, blanks and dash included, not in its
    // normalized form.
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hledat dle značky (Značka = x5crni 18-10)"));
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("SSCommand3"))->isEnabled());
    EXPECT_TRUE(window.toolbar()->button(QStringLiteral("tlbFil"))->isEnabled());
    EXPECT_TRUE(window.findChild<QPushButton*>(QStringLiteral("cmdChemSloz"))->isEnabled());
    EXPECT_TRUE(host->menuItem(QStringLiteral("mnuFiltrChS"))->isEnabled());
    // The counter shows the current record and the total, "1/N", where N is the number of expected
    // keys.
    EXPECT_EQ(window.recordCounter(), QStringLiteral("Záznam : 1/%1").arg(expected.size()));
    EXPECT_EQ(grid->model()->headerData(grid->model()->columnCount() - 1, Qt::Horizontal),
              QStringLiteral("Materiál"));
    expectGridFollowsItsLayout(window, results::ResultGrid::SearchGrades);

    // Marking, then editing the designation: back to the input form, the marks gone.
    QTest::keyClick(grid, Qt::Key_Insert);
    // Insert marks the current row, so exactly one row is marked before the designation is edited.
    EXPECT_EQ(window.commands().markedCount(), 1);
    // Editing alone, with no new search, hides the grid, restores the plain title and clears the
    // marks. Label3 is shown red, which is checked through the ff0000 in its style sheet.
    typeInto(window, "txtOznaceni", QStringLiteral("11*"));
    EXPECT_FALSE(grid->isVisible());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hledat dle značky"));
    EXPECT_EQ(window.commands().markedCount(), 0);
    EXPECT_TRUE(window.findChild<QLabel*>(QStringLiteral("Label3"))
                    ->styleSheet()
                    .contains(QStringLiteral("ff0000")));
    EXPECT_FALSE(window.toolbar()->button(QStringLiteral("tlbFil"))->isEnabled());
    // Return in the field searches just as the button does. The wildcard "11*" corresponds to LIKE
    // '11%' in the reference query.
    QTest::keyClick(window.findChild<QLineEdit*>(QStringLiteral("txtOznaceni")), Qt::Key_Return);
    EXPECT_EQ(shownKeys(window),
              keysOf(QStringLiteral("SELECT key_int FROM vse WHERE zeme IN ('CZE','DEU') AND "
                                    "znac LIKE '11%' ORDER BY zeme,key_int")));

    // Nothing found: text 502, and the window stays in its input form.
    typeInto(window, "txtOznaceni", QStringLiteral("no'such grade"));
    // A designation containing a quote still only ends in text 502, and the grid stays hidden.
    click(window, "SSCommand3");
    EXPECT_EQ(messages(), QStringList{app::txt(502)});
    EXPECT_FALSE(grid->isVisible());
    // A designation of blanks and dashes only is typed, and finds nothing; blanks alone say
    // nothing.
    typeInto(window, "txtOznaceni", QStringLiteral(" - "));
    click(window, "SSCommand3");
    EXPECT_EQ(messages(), (QStringList{app::txt(502), app::txt(502)}));
    typeInto(window, "txtOznaceni", QStringLiteral("   "));
    click(window, "SSCommand3");
    // A designation of blanks alone adds no message, so the count stays at the two 502s.
    EXPECT_EQ(messages().size(), 2);

    window.close();
    // After close, no view or table whose name carries this window's number may remain, and
    // neither may its ozn file in the temporary directory.
    EXPECT_EQ(objectsOf(QStringLiteral("^(pracovni|chshled|tisk)3x%1(_[0-9]+|_ozn)?$").arg(number)),
              QStringList());
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("ozn%1.bin").arg(number))));
}

TEST_P(SearchWindowsTest, StandardSearchWithItsKindsListAndCompositionPane)
{
    frmHledani_podle& window = openSearch(SearchMode::Standard, QStringLiteral("*"));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Hledat dle normy"));
    // In standard mode the designation field stays hidden.
    EXPECT_FALSE(window.findChild<QLineEdit*>(QStringLiteral("txtOznaceni"))->isVisible());

    // The kinds of the countries, an empty entry first; a double click takes one.
    auto* kindField = window.findChild<QLineEdit*>(QStringLiteral("txtDruhNormy"));
    // A double click on the kind field opens the list. Return takes the current item into the
    // field and hides the list again.
    QTest::mouseDClick(kindField, Qt::LeftButton);
    auto* kinds = window.findChild<QListWidget*>(QStringLiteral("lstDruh"));
    ASSERT_TRUE(kinds->isVisible());
    EXPECT_EQ(kinds->item(0)->text(), QString());
    const QList<QListWidgetItem*> din = kinds->findItems(QStringLiteral("DIN"), Qt::MatchExactly);
    ASSERT_EQ(din.size(), 1);
    kinds->setCurrentItem(din.front());
    QTest::keyClick(kinds, Qt::Key_Return);
    EXPECT_FALSE(kinds->isVisible());
    EXPECT_EQ(kindField->text(), QStringLiteral("DIN"));

    typeInto(window, "txtCisloNormy", QStringLiteral("17440"));
    click(window, "SSCommand2");
    // On PostgreSQL, "char(" is replaced with "chr(" so the same reference query runs on both
    // backends.
    const QList<int> expected = keysOf(
        QStringLiteral(
            "SELECT key_int FROM vse WHERE norma_hl LIKE '%' || char(7) || 'DIN' || char(8) || "
            "'17440|%' ORDER BY zeme,key_int")
            .replace(QStringLiteral("char("), connection->backend() == db::Backend::Sqlite
                                                  ? QStringLiteral("char(")
                                                  : QStringLiteral("chr(")));
    // More than one row is needed, because the composition pane below is stepped through rows 0
    // and 1.
    ASSERT_GT(expected.size(), 1);
    EXPECT_EQ(shownKeys(window), expected);
    EXPECT_EQ(window.windowTitle(),
              QStringLiteral("Hledat dle normy (Stupeň = DIN, Číslo = 17440)"));

    // The composition of the current grade beside the grid.
    CompositionPane* pane = window.compositionPane();
    // The pane starts hidden. Opening it widens the window and disables cmdChemSloz until the pane
    // is closed.
    EXPECT_FALSE(pane->isVisible());
    const int narrow = window.width();
    click(window, "cmdChemSloz");
    ASSERT_TRUE(pane->isVisible());
    EXPECT_GT(window.width(), narrow);
    EXPECT_FALSE(window.findChild<QPushButton*>(QStringLiteral("cmdChemSloz"))->isEnabled());
    QTableWidget* panel = pane->panel();
    EXPECT_EQ(panel->rowCount(), 10);
    expectPaneFollowsItsLayout(*pane, results::ResultGrid::SearchComposition);
    for (int row = 0; row < 2; ++row) {
        // The pane follows the current row. For each of the first two rows, its chromium cell must
        // equal the limits of that row's cislo_int in ocvse_ch, formatted by FormatComposition.
        window.commands().setCurrentRow(row);
        const int cislo = window.commands().currentValue(QStringLiteral("cislo_int")).toInt();
        const auto limits = connection->rows(
            QStringLiteral("SELECT cr_zn, cr_min, cr_max, cr_st FROM ocvse_ch WHERE cislo_int=?"),
            {cislo});
        // Each grade must have exactly one row of limits, otherwise limits[0] would not be the
        // whole answer.
        ASSERT_EQ(limits.size(), 1u);
        // Chromium is the sixth element: left half, row 5.
        EXPECT_EQ(panel->item(5, 0)->text(), QStringLiteral("Cr"));
        EXPECT_EQ(panel->item(5, 1)->text().trimmed(),
                  data::FormatComposition(limits[0][0], limits[0][1], limits[0][2],
                                          limits[0][3].toInt()));
    }
    // Closing the pane through its button hides it and puts the window back in the Basic display
    // mode.
    click(window, "cmdCheSlozZavrit");
    EXPECT_FALSE(pane->isVisible());
    EXPECT_EQ(window.commands().displayMode(), results::DisplayMode::Basic);

    // Nothing found: text 514.
    typeInto(window, "txtCisloNormy", QStringLiteral("99999"));
    // The earlier successful searches left no message, so text 514 is the only one.
    click(window, "SSCommand2");
    EXPECT_EQ(messages(), QStringList{app::txt(514)});
}

TEST_P(SearchWindowsTest, CompositionSearchFoundStandardsAndTheirCorrection)
{
    // The country dialog: CZE and DEU; then the composition: C 0,4 - 0,5.
    guitest::whenShown<gui::frmZeme>([](gui::frmZeme& countries) {
        // The handler is registered before openCompositionSearch and ticks the CZE and DEU boxes.
        // Before clicking OK, it queues the registration for the composition entry, so that
        // handler is already waiting when the entry appears.
        for (auto* box : countries.findChildren<controls::TCheckBox*>())
            if (box->caption() == QLatin1String("CZE") || box->caption() == QLatin1String("DEU"))
                QTest::mouseClick(box, Qt::LeftButton);
        QTimer::singleShot(0, [] {
            guitest::whenShown<gui::frmChemSlozEkv>([](gui::frmChemSlozEkv& entry) {
                enterLimits(entry,
                            {{QStringLiteral("C"), QStringLiteral("0,4"), QStringLiteral("0,5")}});
                QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                                  Qt::LeftButton);
                // If OK did not close the entry, it is rejected, so that it does not stay open and
                // stop the test.
                if (entry.isVisible())
                    entry.reject();
            });
        });
        QTest::mouseClick(countries.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
    // openCompositionSearch returns null when the search is cancelled, as the next test shows, so
    // the pointer is asserted before use.
    frmNalezeneNormy* found = openCompositionSearch(*host, nullptr, nullptr);
    ASSERT_NE(found, nullptr);
    showWindow(found);
    const int number = found->commands().CisSoub();
    EXPECT_EQ(found->windowTitle(), QStringLiteral("Nalezené normy"));
    EXPECT_EQ(host->state().frm, app::WindowKind::FoundStandards);
    // Worked example: C 0,4–0,5 keeps grades whose c_min is at least 0.4 and whose c_max is at
    // most 0.5, and zero limits are excluded. A grade with C 0,42–0,48 is kept; one with 0,35–0,45
    // is not.
    const QList<int> expected = keysOf(QStringLiteral(
        "SELECT key_int FROM vsewithchs WHERE zeme IN ('CZE','DEU') AND c_min>=0.4 AND "
        "c_min<>0 AND c_max<=0.5 AND c_max<>0 ORDER BY zeme,key_int"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(shownKeys(*found), expected);
    // The country text keeps the trailing "OR " after the last country.
    EXPECT_EQ(found->countryText(), QStringLiteral("Zem : 'CZE' OR 'DEU' OR "));
    // The query information names the countries and the limits that were searched.
    found->Dotazy();
    // Dotazy() leaves its window as frmDotazy::current(), which is closed again after its text has
    // been read.
    ASSERT_NE(frmDotazy::current(), nullptr);
    const QString info = frmDotazy::current()->plainText();
    EXPECT_TRUE(info.contains(QStringLiteral("Zem : 'CZE'  NEBO 'DEU'"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("C : 0,4 - 0,5"))) << info.toStdString();
    frmDotazy::current()->close();
    // The composition layout is in force; the panel shows the current grade under a grid that
    // has most of the height.
    ASSERT_TRUE(found->compositionPane()->isVisible());
    // With the composition layout, the grid must be taller than the pane beneath it.
    EXPECT_GT(found->grid()->height(), found->compositionPane()->height());
    // The first limit in the pane is written with a decimal comma.
    EXPECT_TRUE(found->compositionPane()->panel()->item(0, 1)->text().contains(QLatin1Char(',')));
    expectGridFollowsItsLayout(*found, results::ResultGrid::FoundStandards);
    expectPaneFollowsItsLayout(*found->compositionPane(),
                               results::ResultGrid::FoundStandardsComposition);
    // The zadani file of the search exists while the window is open, and it must be gone after
    // close.
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("zadani%1.txt").arg(number))));

    // Correction: the entry comes back as it was typed and takes the window's place; C from
    // 0,3 now.
    guitest::whenShown<gui::frmChemSlozEkv>([found](gui::frmChemSlozEkv& entry) {
        // While the correction entry is shown, the found window is hidden. The entry's row 0,
        // carbon, returns with its typed limits.
        EXPECT_FALSE(found->isVisible());
        EXPECT_EQ(entry.entry().row(0).minimum, QStringLiteral("0,4"));
        EXPECT_EQ(entry.entry().row(0).maximum, QStringLiteral("0,5"));
        // The limit is set on the entry's data directly, and entryChanged() is then called so the
        // dialog takes the new value into account before OK.
        entry.entry().setLimit(0, equivalents::LimitColumn::Minimum, QStringLiteral("0,3"));
        entry.entryChanged();
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        EXPECT_FALSE(entry.isVisible());
        if (entry.isVisible())
            entry.reject();
    });
    found->Oprava();
    // Worked example: the minimum is lowered from 0.4 to 0.3, so the shown keys must now equal the
    // reference query with c_min>=0.3.
    EXPECT_EQ(shownKeys(*found),
              keysOf(QStringLiteral("SELECT key_int FROM vsewithchs WHERE zeme IN ('CZE','DEU') "
                                    "AND c_min>=0.3 AND c_min<>0 AND c_max<=0.5 AND c_max<>0 "
                                    "ORDER BY zeme,key_int")));

    // A correction that finds nothing: text 508 and the entry stays open; cancelled, the
    // window shows its emptied table.
    guitest::whenShown<gui::frmChemSlozEkv>([this](gui::frmChemSlozEkv& entry) {
        // A range of 0,44–0,441 finds nothing. OK then shows text 508 and leaves the entry open,
        // so it is closed with cmdStorno.
        entry.entry().setLimit(0, equivalents::LimitColumn::Minimum, QStringLiteral("0,44"));
        entry.entry().setLimit(0, equivalents::LimitColumn::Maximum, QStringLiteral("0,441"));
        entry.entryChanged();
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        EXPECT_EQ(messages(), QStringList{app::txt(508)});
        EXPECT_TRUE(entry.isVisible());
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdStorno")),
                          Qt::LeftButton);
    });
    found->Oprava();
    // After the cancelled correction, the window stays visible with an empty table instead of its
    // previous rows.
    EXPECT_EQ(found->model()->rowCount(), 0);
    EXPECT_TRUE(found->isVisible());
    // Said once: no text 501 about the emptied table after text 508.
    EXPECT_EQ(messages(), QStringList{app::txt(508)});

    found->close();
    // The object pattern differs from the designation window's, but in the same way no object or
    // file with this number may survive close.
    EXPECT_EQ(objectsOf(QStringLiteral("^(pracnalez|tisk)3x%1(_[0-9]+|_ozn)?$").arg(number)),
              QStringList());
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("ozn%1.bin").arg(number))));
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("zadani%1.txt").arg(number))));
}

// The found-standards window of a cancelled search was never seen: the position the user keeps
// for it stays as it was.
TEST_P(SearchWindowsTest, CancelledCompositionSearchKeepsTheStoredWindowPosition)
{
    // The settings file lives in the temporary directory. It is given to the host only for this
    // test and is detached at the end, before the local object is destroyed.
    app::Settings settings{temp.filePath(QStringLiteral("settings"))};
    settings.setValue(app::SettingKey::Position, QStringLiteral("1"));
    host->positionSettings = &settings;
    guitest::whenShown<gui::frmZeme>([](gui::frmZeme& countries) {
        QTimer::singleShot(0, [] {
            guitest::whenShown<gui::frmChemSlozEkv>(
                [](gui::frmChemSlozEkv& entry) { entry.reject(); });
        });
        QTest::mouseClick(countries.findChild<QPushButton*>(QStringLiteral("cmdOK")),
                          Qt::LeftButton);
    });
    // Rejecting the entry cancels the search, so no window is returned.
    EXPECT_EQ(openCompositionSearch(*host, nullptr, nullptr), nullptr);
    // The stored position of frmNalezeneNormy must still read "0,0" after the cancelled search.
    EXPECT_EQ(settings.formPosition(QStringLiteral("frmNalezeneNormy")), QStringLiteral("0,0"));
    host->positionSettings = nullptr;
}

TEST_P(SearchWindowsTest, GradeTableFilteredByCompositionShowsTheFilterInTheQueryInformation)
{
    auto& table = showWindow(
        new frmTabZeme(*host, GradeTableCountries::ofItems(Ferrous, {9, 10}))); // CZE, DEU
    // The table must open before it can be filtered. activated() is called again once it is open.
    ASSERT_TRUE(table.open());
    table.activated();
    guitest::whenShown<gui::frmChemSlozEkv>([](gui::frmChemSlozEkv& entry) {
        // The entry opened for a filter carries the title of text 2630.
        EXPECT_EQ(entry.windowTitle(), app::txt(2630));
        enterLimits(entry, {{QStringLiteral("Cr"), QStringLiteral("16"), QStringLiteral("20")},
                            {QStringLiteral("Ni"), QStringLiteral("8"), QString()}});
        QTest::mouseClick(entry.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        if (entry.isVisible())
            entry.reject();
    });
    // The filter runs while the entry handler fills in Cr 16–20 and Ni from 8, and it leaves the
    // view history at view 1.
    filterByComposition(table);
    EXPECT_EQ(table.commands().history().CurrentView(), 1);
    // Worked example: both of Cr's limits must lie within 16–20, and Ni, given a minimum only,
    // matches when ni_min is at least 8. When ni_min is 0, ni_max must be at least 8 instead: Ni
    // 0–10 is kept, 5–10 is not.
    QList<int> expected = keysOf(QStringLiteral(
        "SELECT key_int FROM vsewithchs WHERE zeme IN ('CZE','DEU') AND cr_min>=16 AND "
        "cr_min<>0 AND cr_max<=20 AND cr_max<>0 AND ((ni_min>=8 AND ni_min>0) OR (ni_max>=8 "
        "AND ni_min=0 AND ni_max<>0)) ORDER BY zeme,key_int"));
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(shownKeys(table), expected);

    table.Dotazy();
    ASSERT_NE(frmDotazy::current(), nullptr);
    const QString info = frmDotazy::current()->plainText();
    // The query information lists the filter as a numbered condition, with the Ni limit shown as
    // ">=8".
    EXPECT_TRUE(info.contains(QStringLiteral("1. Podmínka\nCr : 16 - 20\nNi : >=8")))
        << info.toStdString();
    frmDotazy::current()->close();
    const int number = table.commands().CisSoub();
    // The filter's chs file exists while the table is open, and closing the window removes it.
    EXPECT_TRUE(QFile::exists(temp.filePath(QStringLiteral("chs3x%1_1.txt").arg(number))));
    table.close();
    // Closing the window takes the description of its filter with it.
    EXPECT_FALSE(QFile::exists(temp.filePath(QStringLiteral("chs3x%1_1.txt").arg(number))));
}

// What the grid shows of its columns: the sum of their widths, and the cells on the screen
// whose text is wider than their column.
struct GridFill {
    // The sum of the widths of the visible columns, which the tests compare with the viewport's
    // width.
    int columnsWidth = 0;
    // The text of each cell whose text is wider than its column.
    QStringList cutCells;
};

// Hidden columns are skipped. For each visible column, rows are scanned from the first one on
// screen (rowAt(0) is -1 when there is none, so 0 is used) while the row starts inside the grid's
// height. A cell counts as cut when its text, measured in the grid's font, is wider than the
// column.
GridFill fillOf(const ResultWindowBase& window)
{
    GridFill fill;
    const QTableView& grid = *window.grid();
    const QFontMetrics metrics(grid.font());
    for (int column = 0; column < window.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        fill.columnsWidth += grid.columnWidth(column);
        for (int row = std::max(0, grid.rowAt(0));
             row < window.model()->rowCount() && grid.rowViewportPosition(row) < grid.height();
             ++row) {
            const QString text = window.model()->index(row, column).data().toString();
            if (metrics.horizontalAdvance(text) > grid.columnWidth(column))
                fill.cutCells << text;
        }
    }
    return fill;
}

// The search grid and the found standards: the standard takes the free width, no cell is cut
// while there is room, and a width the user drags a column to survives the next search.
TEST_P(SearchWindowsTest, ResultGridsGiveTheStandardTheFreeWidth)
{
    // Where the widths the user gives the columns are kept for the next window.
    app::Settings settings{temp.filePath(QStringLiteral("widths"))};
    // Column widths the user sets are stored through these settings and read back by the next
    // window.
    host->positionSettings = &settings;
    frmHledani_podle& search =
        openSearch(SearchMode::Designation, QStringLiteral("(zeme='CZE' OR zeme='DEU')"));
    typeInto(search, "txtOznaceni", QStringLiteral("X5CrNi*"));
    click(search, "SSCommand3");
    ASSERT_GT(search.model()->rowCount(), 0);
    // The found-standards window is built directly and searched with Cr from 16. The number
    // returned by the search must be positive before its grid is measured.
    frmNalezeneNormy& found = showWindow(new frmNalezeneNormy(
        *host, *GradeTableCountries::fromChoice(Ferrous, QStringLiteral("*"))));
    equivalents::CompositionEntry entry(data::elementList(Ferrous));
    entry.setLimit(entry.rowOf(QStringLiteral("Cr")), equivalents::LimitColumn::Minimum,
                   QStringLiteral("16"));
    ASSERT_GT(found.foundStandards().search(entry), 0);
    found.activated();
    for (ResultWindowBase* window : std::initializer_list<ResultWindowBase*>{&search, &found}) {
        const std::string name = window->objectName().toStdString();
        const int standard = window->model()->columnOf(QStringLiteral("norma"));
        QList<int> widths;
        // At both sizes the visible columns must exactly fill the viewport and no cell on screen
        // may be cut.
        for (const QSize size : {QSize(1000, 600), QSize(1400, 700)}) {
            window->resize(size);
            QApplication::processEvents();
            const GridFill fill = fillOf(*window);
            EXPECT_EQ(fill.columnsWidth, window->grid()->viewport()->width())
                << name << " " << size.width();
            EXPECT_TRUE(fill.cutCells.isEmpty())
                << name << " " << size.width() << ": "
                << fill.cutCells.join(QLatin1Char('|')).toStdString();
            // The list collects the viewport width and the standard column's width at each size.
            // Worked example: viewports of 960 and 1360 mean the standard column must be exactly
            // 400 wider at the larger size.
            widths << window->grid()->viewport()->width() << window->grid()->columnWidth(standard);
        }
        // What the wider window adds goes to the standard alone.
        EXPECT_EQ(widths[3] - widths[1], widths[2] - widths[0]) << name;
    }

    // The user drags the right edge of the designation's caption 30 pixels to the left.
    const int designation = search.model()->columnOf(QStringLiteral("znacka"));
    // The expected width is taken before the drag: the current width less 30 pixels. The drag must
    // produce exactly that.
    const int dragged = search.grid()->columnWidth(designation) - 30;
    guitest::dragCaptionEdge(*search.grid()->horizontalHeader(), designation, -30);
    ASSERT_EQ(search.grid()->columnWidth(designation), dragged);
    // A new search and a resize must keep the dragged width, while the columns still fill the
    // viewport exactly.
    typeInto(search, "txtOznaceni", QStringLiteral("X2CrNi*"));
    click(search, "SSCommand3");
    ASSERT_GT(search.model()->rowCount(), 0);
    search.resize(1300, 700);
    QApplication::processEvents();
    EXPECT_EQ(search.grid()->columnWidth(search.model()->columnOf(QStringLiteral("znacka"))),
              dragged);
    EXPECT_EQ(fillOf(search).columnsWidth, search.grid()->viewport()->width());

    // The next search window starts with the width the user gave the column.
    frmHledani_podle& next =
        openSearch(SearchMode::Designation, QStringLiteral("(zeme='CZE' OR zeme='DEU')"));
    // A new window, opened after the drag, must start with the dragged designation width read from
    // the settings.
    typeInto(next, "txtOznaceni", QStringLiteral("X5CrNi*"));
    click(next, "SSCommand3");
    ASSERT_GT(next.model()->rowCount(), 0);
    next.resize(1300, 700);
    QApplication::processEvents();
    EXPECT_EQ(next.grid()->columnWidth(next.model()->columnOf(QStringLiteral("znacka"))), dragged);
    // The pointer is cleared before the local settings object goes out of scope.
    host->positionSettings = nullptr;
}

TEST_P(SearchWindowsTest, WindowsInEveryLanguageFit)
{
    for (const int jazyk :
         {app::lang::Czech, app::lang::Slovak, app::lang::English, app::lang::German}) {
        // Each language opens its own windows. TearDown afterwards sets Czech again.
        app::setCurrentLanguage(jazyk);
        const QString tag = guitest::languageTag(jazyk);
        frmHledani_podle& search =
            openSearch(SearchMode::Designation, QStringLiteral("(zeme='CZE' OR zeme='DEU')"));
        // The title is compared with text 101 in the current language instead of a literal.
        EXPECT_EQ(search.windowTitle(), app::txt(101));
        // The input form offers no command of a result.
        for (const QString& key : results::ToolbarState::keys()) {
            // A key may have no button in this window, and separators are skipped. Every other
            // command of a result must be disabled before a search.
            QAction* button = search.toolbar()->button(key);
            if (button && !button->isSeparator()) {
                EXPECT_FALSE(button->isEnabled()) << key.toStdString();
            }
        }
        guitest::expectNothingCutOffOrOverlapping(search);
        guitest::saveScreenshot(search, QStringLiteral("frmHledani_podle_input_%1").arg(tag));
        typeInto(search, "txtOznaceni", QStringLiteral("X5CrNi*"));
        click(search, "SSCommand3");
        click(search, "cmdChemSloz");
        ASSERT_TRUE(search.compositionPane()->isVisible());
        QApplication::processEvents();
        guitest::expectNothingCutOffOrOverlapping(search);
        // Every limit of the composition pane is read whole.
        auto* panel =
            search.compositionPane()->findChild<QTableWidget*>(QStringLiteral("tdbChemSloz"));
        ASSERT_NE(panel, nullptr);
        // Every cell of the pane that has an item must fit its column when measured in the panel's
        // own font.
        for (int row = 0; row < panel->rowCount(); ++row)
            for (int column = 0; column < panel->columnCount(); ++column)
                if (const QTableWidgetItem* item = panel->item(row, column)) {
                    EXPECT_GE(panel->columnWidth(column),
                              panel->fontMetrics().horizontalAdvance(item->text()))
                        << tag.toStdString() << " " << item->text().toStdString();
                }
        guitest::saveScreenshot(search, QStringLiteral("frmHledani_podle_result_%1").arg(tag));
        // The search window is closed before the found-standards window of the same language is
        // opened.
        search.close();

        frmNalezeneNormy& found = showWindow(new frmNalezeneNormy(
            *host, *GradeTableCountries::fromChoice(Ferrous, QStringLiteral("*"))));
        // Limits of Cr from 16 and Ni from 8 give the found-standards window rows to lay out. Its
        // title must be text 106.
        equivalents::CompositionEntry entry(data::elementList(Ferrous));
        entry.setLimit(entry.rowOf(QStringLiteral("Cr")), equivalents::LimitColumn::Minimum,
                       QStringLiteral("16"));
        entry.setLimit(entry.rowOf(QStringLiteral("Ni")), equivalents::LimitColumn::Minimum,
                       QStringLiteral("8"));
        ASSERT_GT(found.foundStandards().search(entry), 0);
        found.activated();
        QApplication::processEvents();
        EXPECT_EQ(found.windowTitle(), app::txt(106));
        guitest::expectNothingCutOffOrOverlapping(found);
        guitest::saveScreenshot(found, QStringLiteral("frmNalezeneNormy_%1").arg(tag));
        found.close();
    }
}

// As in the main-window tests, every test here runs once on SQLite and once on PostgreSQL.
INSTANTIATE_TEST_SUITE_P(Backends, SearchWindowsTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
