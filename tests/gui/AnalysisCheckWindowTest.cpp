// The check of a heat analysis from the main window's Funkce menu: the dialog refuses a value it
// cannot read, the window lists the grades the heat meets with the checks of the current grade,
// and a search by designation that finds nothing offers the nearest designations.

#include "DemoShellFixture.h"
#include "DialogChecks.h"
#include "ResultsTestHost.h"
#include "analysis/AnalysisDialog.h"
#include "analysis/frmKontrolaRozboru.h"
#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "report/frmTiskSestava.h"
#include "results/ResultTableModel.h"
#include "search/frmHledani_podle.h"
#include "shell/MainWindowState.h"
#include "widgets/MessageBoxSeam.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace
{

using AnalysisCheckWindowTest = guitest::DemoShellTest;

// The values of a certificate typed into the dialog's grid.
void typeValues(AnalysisDialog& dialog, const QList<std::pair<QString, QString>>& values)
{
    // Column 1 of every row is emptied first, so values from the previous attempt do not carry
    // over into this one. Each pair then goes to the row whose column 0 holds that element; an
    // element with no row is skipped.
    QTableWidget* grid = dialog.values();
    for (int row = 0; row < grid->rowCount(); ++row)
        grid->item(row, 1)->setText(QString());
    for (const auto& [element, value] : values)
        for (int row = 0; row < grid->rowCount(); ++row)
            if (grid->item(row, 0)->text() == element)
                grid->item(row, 1)->setText(value);
}

void clickOk(AnalysisDialog& dialog)
{
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
}

// The detail pane's row of an element: element, range, measured, result, margin.
QStringList paneRow(QTableWidget& pane, const QString& element)
{
    // Returns every cell of the first row whose column 0 names the element. It returns an empty
    // list when no row does, which is how the Ni check below works.
    for (int row = 0; row < pane.rowCount(); ++row) {
        if (pane.item(row, 0)->text() != element)
            continue;
        QStringList cells;
        for (int column = 0; column < pane.columnCount(); ++column)
            cells << pane.item(row, column)->text();
        return cells;
    }
    return {};
}

// Finds the columns by their field names zeme and znacka, then scans the rows for that pair. It
// returns -1 when none matches, so callers assert the row is non-negative.
int rowOf(const ResultWindowBase& window, const QString& country, const QString& designation)
{
    const int zeme = window.model()->columnOf(QStringLiteral("zeme"));
    const int znacka = window.model()->columnOf(QStringLiteral("znacka"));
    for (int row = 0; row < window.model()->rowCount(); ++row)
        if (window.model()->index(row, zeme).data().toString() == country &&
            window.model()->index(row, znacka).data().toString() == designation)
            return row;
    return -1;
}

TEST_P(AnalysisCheckWindowTest, DialogThenWindowWithTheChecksOfTheCurrentGrade)
{
    allCountries();
    QStringList refused;
    // The handler is registered before the menu choice that opens the dialog; it runs while the
    // dialog is shown. Its findings go into `refused`, which is checked only after `choose`
    // returns.
    guitest::whenShown<AnalysisDialog>([&refused](AnalysisDialog& dialog) {
        // The LanguageChange event is sent by hand and events are processed, so the dialog has
        // retranslated before its layout is checked in each language.
        for (const int language : guitest::everyLanguage()) {
            app::setCurrentLanguage(language);
            QEvent change(QEvent::LanguageChange);
            QApplication::sendEvent(&dialog, &change);
            QApplication::processEvents();
            SCOPED_TRACE(guitest::languageTag(language).toStdString());
            guitest::expectNothingCutOffOrOverlapping(dialog);
        }
        // Czech is set back before any message is raised, so the collected texts can be compared
        // with app::txt in the same language.
        app::setCurrentLanguage(app::lang::Czech);
        // A value that is not a number is named with its element, and the dialog stays.
        typeValues(dialog, {{QStringLiteral("C"), QStringLiteral("0,42")},
                            {QStringLiteral("Si"), QStringLiteral("0,2x")}});
        clickOk(dialog);
        // The messages shown are collected and then cleared, so this attempt's message is not
        // counted again after the next one.
        for (const ShownMessage& m : MessageBoxSeam::shown())
            refused << m.text;
        MessageBoxSeam::clearShown();
        // A heat no grade is met by: said, and the dialog stays.
        typeValues(dialog, {{QStringLiteral("C"), QStringLiteral("9")},
                            {QStringLiteral("Mn"), QStringLiteral("9")}});
        clickOk(dialog);
        // Nothing is cleared after this attempt. The last, valid attempt must add no message,
        // which keeps the count at two.
        for (const ShownMessage& m : MessageBoxSeam::shown())
            refused << m.text;
        // Si is typed with a decimal point while the rest use commas; both are accepted, since no
        // third message appears and the pane reads 0,250.
        typeValues(dialog, {{QStringLiteral("C"), QStringLiteral("0,42")},
                            {QStringLiteral("Si"), QStringLiteral("0.25")},
                            {QStringLiteral("Mn"), QStringLiteral("0,75")},
                            {QStringLiteral("P"), QStringLiteral("0,012")},
                            {QStringLiteral("S"), QStringLiteral("0,020")},
                            {QStringLiteral("Cr"), QStringLiteral("1,05")},
                            {QStringLiteral("Mo"), QStringLiteral("0,22")}});
        dialog.findChild<QCheckBox*>(QStringLiteral("chkTesne"))->setChecked(true);
        clickOk(dialog);
        // Closes the dialog if the last OK left it open, so the menu command started by `choose`
        // can return.
        if (dialog.isVisible())
            dialog.reject();
    });
    choose("mnuKontrolaRozboru");
    // Exactly two refusals are expected: the unreadable Si value and the heat no grade meets. On
    // failure, the messages are printed joined by |.
    ASSERT_EQ(refused.size(), 2) << refused.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(refused[0], app::txt(2863).arg(QStringLiteral("Si"), QStringLiteral("0,2x")));
    EXPECT_EQ(refused[1], app::txt(2867));

    frmKontrolaRozboru* window = child<frmKontrolaRozboru>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(main->state().frm, app::WindowKind::AnalysisCheck);
    const int row = rowOf(*window, QStringLiteral("DEU"), QStringLiteral("42CrMo4"));
    ASSERT_GE(row, 0);
    // Making a cell of the DEU 42CrMo4 row current fills the detail pane with that grade's checks.
    window->grid()->setCurrentIndex(window->model()->index(row, 1));
    QTableWidget* pane = window->detailPane();
    // Silicon is the nearest to a limit: 0,10 of the range 0,15 - 0,40.
    EXPECT_EQ(paneRow(*pane, QStringLiteral("Si")),
              (QStringList{QStringLiteral("Si"), QStringLiteral("0,150 - 0,400%"),
                           QStringLiteral("0,250"), app::txt(2860), QStringLiteral("40,0")}));
    // P, measured at 0,012, gets the same result text in column 3 as Si.
    EXPECT_EQ(paneRow(*pane, QStringLiteral("P")).value(3), app::txt(2860));
    EXPECT_TRUE(paneRow(*pane, QStringLiteral("Ni")).isEmpty()); // neither stated nor measured
    // The margin is taken from the rezerva column of the grid row. From the Si figures: 0,10 /
    // (0,40 − 0,15) = 0,10 / 0,25 = 40 %, shown as 40,0.
    const QModelIndex margin =
        window->model()->index(row, window->model()->columnOf(QStringLiteral("rezerva")));

    // The usual commands of a result window: marks, filter and the hand-overs. The report
    // takes the marked grades when the user says so.
    choose("mnuOzVse");
    // After mnuOzVse, every row of the window is marked.
    EXPECT_EQ(window->commands().markedCount(), window->model()->rowCount());
    for (const char* item : {"mnuFil", "mnuEkvZP", "mnuEkvChS"})
        EXPECT_TRUE(main->menuItem(QString::fromLatin1(item))->isEnabled()) << item;
    // The answer is primed before mnuTiskSes, so the question that command asks is answered with
    // the first button.
    MessageBoxSeam::setNextAnswer(app::answer::First);
    choose("mnuTiskSes");
    frmTiskSestava* report = child<frmTiskSestava>();
    ASSERT_NE(report, nullptr);
    report->findChild<QListWidget*>(QStringLiteral("List1"))->item(0)->setCheckState(Qt::Checked);
    report->findChild<QPushButton*>(QStringLiteral("cmdNacist_data"))->click();
    // All rows are marked, so the report loads as many rows as the window holds.
    EXPECT_EQ(report->findChild<QTableView*>(QStringLiteral("tdbTisk"))->model()->rowCount(),
              window->model()->rowCount());
    // The report's sub-window is closed and the analysis window made active again, so mnuOdVse
    // acts on the analysis window.
    report->parentWidget()->close();
    main->mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    choose("mnuOdVse");

    for (const int language : guitest::everyLanguage()) {
        app::setCurrentLanguage(language);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(window, &change);
        QApplication::processEvents();
        SCOPED_TRACE(guitest::languageTag(language).toStdString());
        // The margin is written as the reader writes numbers, on both backends.
        EXPECT_EQ(margin.data().toString(),
                  language == app::lang::English ? QStringLiteral("40.0") : QStringLiteral("40,0"));
        guitest::expectNothingCutOffOrOverlapping(*window);
        // The whole main window is captured once per language, named by the language tag.
        guitest::saveScreenshot(*main, QStringLiteral("frmKontrolaRozboru-") +
                                           guitest::languageTag(language));
    }
    app::setCurrentLanguage(app::lang::Czech);
}

TEST_P(AnalysisCheckWindowTest, ADesignationNotFoundOffersTheNearestAndSearchesTheChosenOne)
{
    allCountries();
    choose("mnuHledatOznaceni");
    frmHledani_podle* window = child<frmHledani_podle>();
    ASSERT_NE(window, nullptr);
    auto* designation = window->findChild<QLineEdit*>(QStringLiteral("txtOznaceni"));
    for (const int language : guitest::everyLanguage()) {
        app::setCurrentLanguage(language);
        QString offered;
        QString searchButton;
        // The inspector reacts only to the frmNavrhy dialog and ignores any other. It reads the
        // first offered entry and the search button's caption, then checks the layout and saves a
        // screenshot per language.
        MessageBoxSeam::setInspector([&](QDialog& box) {
            if (box.objectName() != QLatin1String("frmNavrhy"))
                return;
            offered = box.findChild<QListWidget*>(QStringLiteral("lstNavrhy"))->item(0)->text();
            searchButton = box.findChild<QPushButton*>(QStringLiteral("cmdHledat"))->text();
            guitest::expectNothingCutOffOrOverlapping(box);
            guitest::saveScreenshot(box,
                                    QStringLiteral("frmNavrhy-") + guitest::languageTag(language));
        });
        designation->setText(QStringLiteral("42CrMo5"));
        // No grade bears 42CrMo5, so Return leads to the offer of the nearest designation.
        QTest::keyClick(designation, Qt::Key_Return);
        // The inspector is cleared straight after the search, so it does not run on later dialogs.
        MessageBoxSeam::setInspector({});
        // Each offered entry starts with the designation, two spaces and an opening parenthesis,
        // and names its country.
        EXPECT_TRUE(offered.startsWith(QStringLiteral("42CrMo4  ("))) << offered.toStdString();
        EXPECT_TRUE(offered.contains(QStringLiteral("DEU")));
        EXPECT_EQ(searchButton, app::txt(2869));
        // The first button searched the offered designation.
        EXPECT_EQ(designation->text(), QStringLiteral("42CrMo4"));
        // After the offered designation is searched, the window holds at least one row.
        EXPECT_GT(window->model()->rowCount(), 0);
    }
    app::setCurrentLanguage(app::lang::Czech);
}

// A standard typed whole in the number field is offered as the nearest standard that exists, and
// the question speaks of standards.
TEST_P(AnalysisCheckWindowTest, AStandardNotFoundOffersTheNearestStandard)
{
    allCountries();
    choose("mnuHledatNormy");
    frmHledani_podle* window = child<frmHledani_podle>();
    ASSERT_NE(window, nullptr);
    auto* number = window->findChild<QLineEdit*>(QStringLiteral("txtCisloNormy"));
    QString offered;
    QString question;
    MessageBoxSeam::setInspector([&](QDialog& box) {
        if (box.objectName() != QLatin1String("frmNavrhy"))
            return;
        offered = box.findChild<QListWidget*>(QStringLiteral("lstNavrhy"))->item(0)->text();
        // The question is the text of every label in the offer dialog, joined in the order the
        // labels are found.
        for (const QLabel* label : box.findChildren<QLabel*>())
            question += label->text();
    });
    // The standard is typed whole into the number field. No DIN 17441 exists, and DIN 17440 is
    // offered as the nearest.
    number->setText(QStringLiteral("DIN 17441"));
    QTest::keyClick(number, Qt::Key_Return);
    MessageBoxSeam::setInspector({});
    EXPECT_TRUE(offered.startsWith(QStringLiteral("DIN 17440  ("))) << offered.toStdString();
    EXPECT_TRUE(question.endsWith(app::txt(2965))) << question.toStdString();
}

// Every test of the suite runs on SQLite and on PostgreSQL, with each instance named by
// testsupport::backendName.
INSTANTIATE_TEST_SUITE_P(Backends, AnalysisCheckWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         ::testsupport::backendName);

} // namespace
