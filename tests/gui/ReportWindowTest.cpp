#include "DialogChecks.h"
#include "ResultsTestHost.h"
#include "core/results/DemoData.h"

#include "app/MessageStyles.h"
#include "app/TextTable.h"
#include "controls/TOption.h"
#include "report/ReportFileName.h"
#include "report/ReportGridModel.h"
#include "report/ReportOpening.h"
#include "report/ReportPrinting.h"
#include "report/frmTiskSestava.h"
#include "results/frmTabZeme.h"
#include "support/QtPrinting.h"
#include "widgets/FileDialogSeam.h"
#include "widgets/MessageBoxSeam.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace
{

using results::GradeTableCountries;

// A main window that opens the report windows its result windows ask for.
class ReportTestHost : public guitest::ResultsTestHost
{
public:
    using ResultsTestHost::ResultsTestHost;
    void openReport(ResultWindowBase& window, const results::PrintHandOver& rows) override
    {
        opened = openReportWindow(window, rows, nullptr);
    }
    void logInAgain() override { ++newLogins; }
    QPointer<frmTiskSestava> opened;
    int newLogins = 0;
};

class ReportWindowTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        app::setCurrentLanguage(app::lang::Czech);
        connection = demo.connect(QStringLiteral("BREX32_Z"));
        QDir().mkpath(temp.filePath(QStringLiteral("Temp")));
        host = std::make_unique<ReportTestHost>(*connection, data::DatabaseKind::Ferrous,
                                                temp.filePath(QStringLiteral("Temp")));
        MessageBoxSeam::enable();
        table = new frmTabZeme(*host,
                               GradeTableCountries::ofItems(data::DatabaseKind::Ferrous, {2, 10}));
        ASSERT_TRUE(table->open());
        table->show();
    }
    void TearDown() override
    {
        delete report().data();
        delete table.data();
        MessageBoxSeam::disable();
        FileDialogSeam::clear();
        app::setCurrentLanguage(app::lang::Czech);
    }

    QPointer<frmTiskSestava> report() const { return host ? host->opened : nullptr; }
    template <typename T> T* child(const char* name) const
    {
        return report()->findChild<T*>(QLatin1String(name));
    }
    QPushButton* button(const char* name) const { return child<QPushButton>(name); }
    // Checks the columns in the order given, by their captions.
    void check(std::initializer_list<int> captions)
    {
        auto* list = child<QListWidget>("List1");
        for (const int caption : captions) {
            const auto items = list->findItems(app::txt(caption), Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            items.front()->setCheckState(Qt::Checked);
        }
    }
    QStringList gridCaptions() const
    {
        auto* grid = child<QTableView>("tdbTisk");
        QStringList captions;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            captions << grid->model()->headerData(c, Qt::Horizontal).toString();
        return captions;
    }
    int gridRows() const { return child<QTableView>("tdbTisk")->model()->rowCount(); }
    // The report of the two grades marked in the grade table.
    void openReportOfTwoMarkedRows()
    {
        table->commands().setCurrentRow(0);
        table->commands().Oznac_Jeden();
        table->commands().setCurrentRow(3);
        table->commands().Oznac_Jeden();
        MessageBoxSeam::setNextAnswer(app::answer::First);
        table->TiskSes();
        ASSERT_TRUE(report());
        report()->show();
    }

    QTemporaryDir temp;
    std::unique_ptr<db::Connection> connection;
    std::unique_ptr<ReportTestHost> host;
    QPointer<frmTabZeme> table;
};

// The grade table hands over its marked rows; the columns come in the order checked, loading
// offers printing and export, a change of the columns takes them back.
TEST_P(ReportWindowTest, ColumnsInTheOrderCheckedLoadPrintAndExportFollowTheState)
{
    openReportOfTwoMarkedRows();
    EXPECT_EQ(MessageBoxSeam::shown().last().text, app::txt(409));
    EXPECT_EQ(report()->windowTitle(),
              table->windowTitle() + QStringLiteral(" (") + app::txt(107) + QLatin1Char(')'));
    EXPECT_FALSE(button("cmdNacist_data")->isEnabled());
    EXPECT_FALSE(child<QPushButton>("cmdExport_dat")->isEnabled());

    check({235, 232, 293});
    EXPECT_EQ(gridCaptions(), (QStringList{app::txt(235), app::txt(232), app::txt(293)}));
    EXPECT_TRUE(button("cmdNacist_data")->isEnabled());
    EXPECT_FALSE(button("cmdTisk")->isEnabled());

    // F9 loads the data, as the button's tip says.
    QTest::keyClick(child<QTableView>("tdbTisk"), Qt::Key_F9);
    EXPECT_EQ(gridRows(), 2);
    EXPECT_EQ(child<QLabel>("Label1")->text(), app::txt(246) + QStringLiteral(" : 1 / 2"));
    EXPECT_TRUE(button("cmdTisk")->isEnabled());
    EXPECT_TRUE(button("cmdExport_dat")->isEnabled());
    EXPECT_TRUE(report()->offers(QStringLiteral("Prewiev")));

    // Unchecking a column empties the grid until the data are loaded again.
    child<QListWidget>("List1")
        ->findItems(app::txt(293), Qt::MatchExactly)
        .front()
        ->setCheckState(Qt::Unchecked);
    EXPECT_EQ(gridRows(), 0);
    EXPECT_FALSE(button("cmdTisk")->isEnabled());
    EXPECT_FALSE(button("cmdExport_dat")->isEnabled());
    EXPECT_EQ(gridCaptions(), (QStringList{app::txt(235), app::txt(232)}));

    // The report keeps its rows after the grade table moved on in its history.
    button("cmdNacist_data")->click();
    EXPECT_EQ(gridRows(), 2);
    button("cmdVynuluj")->click();
    EXPECT_TRUE(gridCaptions().isEmpty());
    EXPECT_FALSE(button("cmdNacist_data")->isEnabled());
}

// Text export in two steps: built, then saved on a click; a cancelled save can be given up,
// an existing file is replaced only when the user agrees.
TEST_P(ReportWindowTest, TextExportIsSavedOnTheClickOrGivenUp)
{
    openReportOfTwoMarkedRows();
    check({232, 235, 293, 110});
    button("cmdNacist_data")->click();
    report()->chooseExportOption(QStringLiteral("optTXT"));
    auto* label = child<QLabel>("lblPopis");

    report()->Export();
    EXPECT_TRUE(report()->exportPending());
    EXPECT_EQ(label->text(), app::txt(334));
    EXPECT_FALSE(button("cmdExport_dat")->isEnabled());
    FileDialogSeam::setNextFileName(QString());         // the save dialog is cancelled …
    MessageBoxSeam::setNextAnswer(app::answer::Cancel); // … and the export given up
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(MessageBoxSeam::shown().last().text, app::txt(331));
    EXPECT_FALSE(report()->exportPending());
    EXPECT_TRUE(button("cmdExport_dat")->isEnabled());

    const QString target = temp.filePath(QStringLiteral("sestava.txt"));
    QFile existing(target);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    report()->Export();
    FileDialogSeam::setNextFileName(target);
    MessageBoxSeam::setNextAnswer(app::answer::First); // replace it
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(MessageBoxSeam::shown().last().text, app::txt(336));
    QFile written(target);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("| Zem |               Zna\xe8"
                              "ka               |"));
    EXPECT_FALSE(report()->exportPending());
}

// The save dialog of a text report names its encodings as file types: the older code page first
// when every character fits it, then UTF-8. The real dialog is answered as a person would.
TEST_P(ReportWindowTest, TheSaveDialogOffersTheEncodingsOfTheText)
{
    openReportOfTwoMarkedRows();
    check({232, 235, 293});
    button("cmdNacist_data")->click();
    report()->chooseExportOption(QStringLiteral("optTXT"));
    report()->Export();
    ASSERT_TRUE(report()->exportPending());

    const QString target = temp.filePath(QStringLiteral("utf8.txt"));
    QStringList offered;
    QString first;
    QTimer answer;
    int tries = 0;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog && ++tries > 200) {
            static_cast<QDialog*>(dialog)->reject(); // it would not take the name: fail, not hang
            return;
        }
        auto* name =
            dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
        if (!name)
            return; // not open yet
        if (offered.isEmpty()) {
            offered = dialog->nameFilters();
            first = dialog->selectedNameFilter();
        }
        dialog->selectNameFilter(offered.value(1));
        name->setText(target);                   // typed, as the focused name field takes it
        static_cast<QDialog*>(dialog)->accept(); // as the Save button does
    });
    answer.start(20);
    MessageBoxSeam::setNextAnswer(app::answer::Cancel); // a save that failed is given up
    QTest::mouseClick(child<QLabel>("lblPopis"), Qt::LeftButton);
    answer.stop();
    EXPECT_EQ(offered, (QStringList{app::txt(2900) + QStringLiteral(" (*.txt)"),
                                    app::txt(2901) + QStringLiteral(" (*.txt)")}));
    EXPECT_EQ(first, offered.value(0)) << "the older code page is offered first";
    QFile utf8(target);
    ASSERT_TRUE(utf8.open(QIODevice::ReadOnly));
    EXPECT_TRUE(utf8.readAll().contains("| Zem |               Zna\xc4\x8d"
                                        "ka               |"));

    // The first file type writes the older code page.
    report()->Export();
    const QString older = temp.filePath(QStringLiteral("cp1250.txt"));
    FileDialogSeam::setNextFileName(older, 0);
    QTest::mouseClick(child<QLabel>("lblPopis"), Qt::LeftButton);
    QFile codePage(older);
    ASSERT_TRUE(codePage.open(QIODevice::ReadOnly));
    EXPECT_TRUE(codePage.readAll().contains("| Zem |               Zna\xe8"
                                            "ka               |"));
}

// HTML, CSV and PDF ask for their file at once; printing and the preview paint the same pages.
TEST_P(ReportWindowTest, OneStepFormatsAndThePrintedPages)
{
    openReportOfTwoMarkedRows();
    check({232, 235});
    button("cmdNacist_data")->click();
    const struct {
        const char* option;
        const char* file;
        QByteArray start;
    } formats[] = {{"optHTML", "a.html", "<!DOCTYPE html>"},
                   {"optCSV", "a.csv", "\xEF\xBB\xBFZem,Zna\xc4\x8dka\r\n"},
                   {"optPDF", "a.pdf", "%PDF-"}};
    for (const auto& format : formats) {
        report()->chooseExportOption(QLatin1String(format.option));
        const QString file = temp.filePath(QLatin1String(format.file));
        FileDialogSeam::setNextFileName(file);
        report()->Export();
        QFile written(file);
        ASSERT_TRUE(written.open(QIODevice::ReadOnly)) << format.option;
        EXPECT_TRUE(written.readAll().startsWith(format.start)) << format.option;
    }

    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(temp.filePath(QStringLiteral("printed.pdf")));
    ReportPrinting printing(report()->reportWindow(), report());
    EXPECT_EQ(printing.paint(printer), ReportPrinting::Outcome::Painted);
    EXPECT_GT(QFileInfo(printer.outputFileName()).size(), 500);
}

// The print dialog offers printing to a file under the report's title in the export folder.
TEST_P(ReportWindowTest, PrintingToAFileIsOfferedUnderTheTitleInTheExportFolder)
{
    openReportOfTwoMarkedRows();
    check({232, 235});
    button("cmdNacist_data")->click();
    QString offered;
    QTimer::singleShot(0, [&offered] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            offered = name->text();
        dialog->reject();
    });
    report()->Tisk();
    EXPECT_EQ(QFileInfo(offered).absolutePath(),
              QFileInfo(temp.filePath(QStringLiteral("Export"))).absoluteFilePath());
    EXPECT_EQ(QFileInfo(offered).fileName(),
              report::reportFileName(table->windowTitle(), QStringLiteral("pdf")));
}

// A failure while the report loads says its cause: the window the report came from has
// closed, or the server's own words; on a lost connection a new login is offered.
TEST_P(ReportWindowTest, AFailureWhileLoadingSaysItsCause)
{
    const struct {
        const char* what;
        const char* source;
        int text;
        bool serverWords;
    } cases[] = {{"the handed-over table is gone", "rep_gone_table", 2755, false},
                 {"the server refuses the statement", "(SELECT 1 AS x) r", 649, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmTiskSestava window(
            *host,
            {QStringLiteral("T"), app::WindowKind::None, {QLatin1String(c.source), QString()}},
            QString());
        window.findChild<QListWidget*>(QStringLiteral("List1"))
            ->findItems(app::txt(232), Qt::MatchExactly)
            .front()
            ->setCheckState(Qt::Checked);
        MessageBoxSeam::clearShown();
        window.findChild<QPushButton*>(QStringLiteral("cmdNacist_data"))->click();
        ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
        const QString shown = MessageBoxSeam::shown().last().text;
        if (c.serverWords) {
            EXPECT_TRUE(shown.startsWith(app::txt(c.text) + QStringLiteral("\n\n")))
                << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("zeme"))) << shown.toStdString();
        } else {
            EXPECT_EQ(shown, app::txt(c.text));
        }
    }
    EXPECT_EQ(host->newLogins, 0);
}

TEST_P(ReportWindowTest, ALostConnectionWhileLoadingOffersANewLogin)
{
    if (GetParam() != db::Backend::Postgres)
        GTEST_SKIP() << "the embedded store has no server that could go away";
    openReportOfTwoMarkedRows();
    check({232, 235});
    auto observer = resultstest::demoServer(GetParam()).connect(QStringLiteral("BREX32_Z"));
    // Waits until the server process is gone, so that the next statement meets the loss.
    observer->scalar(QStringLiteral("SELECT pg_terminate_backend(?, 10000)"),
                     {connection->scalar(QStringLiteral("SELECT pg_backend_pid()"))});
    MessageBoxSeam::clearShown();
    MessageBoxSeam::setNextAnswer(app::answer::Yes);
    button("cmdNacist_data")->click();
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_TRUE(MessageBoxSeam::shown().last().text.startsWith(app::txt(2890)))
        << MessageBoxSeam::shown().last().text.toStdString();
    EXPECT_EQ(host->newLogins, 1);
}

// Printing reads the rows again: a connection lost meanwhile is said as such (with the offer of
// a new login, as while loading), not as a fault of the printer.
TEST_P(ReportWindowTest, ALostConnectionWhilePrintingIsSaidAsSuch)
{
    if (GetParam() != db::Backend::Postgres)
        GTEST_SKIP() << "the embedded store has no server that could go away";
    openReportOfTwoMarkedRows();
    check({232, 235});
    button("cmdNacist_data")->click();
    auto observer = resultstest::demoServer(GetParam()).connect(QStringLiteral("BREX32_Z"));
    // Waits until the server process is gone, so that the next statement meets the loss.
    observer->scalar(QStringLiteral("SELECT pg_terminate_backend(?, 10000)"),
                     {connection->scalar(QStringLiteral("SELECT pg_backend_pid()"))});
    MessageBoxSeam::clearShown();
    bool accepted = false;
    QTimer::singleShot(0, [&accepted] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialog->accept();
            accepted = dialog->result() == QDialog::Accepted;
        }
    });
    report()->Tisk();
    ASSERT_TRUE(accepted);
    ASSERT_EQ(MessageBoxSeam::shown().size(), 1);
    EXPECT_TRUE(MessageBoxSeam::shown().last().text.startsWith(app::txt(2890)))
        << MessageBoxSeam::shown().last().text.toStdString();
}

// A layout stored in Czech loads in English, under another file name, with its style.
TEST_P(ReportWindowTest, LayoutsAreStoredByColumnKey)
{
    openReportOfTwoMarkedRows();
    check({235, 110, 232});
    report()->chooseExportOption(QStringLiteral("optDole"));
    const QString stored = temp.filePath(QStringLiteral("sestava.sxl"));
    FileDialogSeam::setNextFileName(stored);
    button("cmdSave_data")->click();
    const QString renamed = temp.filePath(QStringLiteral("jina.sxl"));
    ASSERT_TRUE(QFile::rename(stored, renamed));
    delete report().data();

    app::setCurrentLanguage(app::lang::English);
    MessageBoxSeam::setNextAnswer(app::answer::Second); // all rows
    table->TiskSes();
    ASSERT_TRUE(report());
    FileDialogSeam::setNextFileName(renamed);
    button("cmdLoad_data")->click();
    EXPECT_EQ(gridCaptions(), (QStringList{app::txt(235), app::txt(110), app::txt(232)}));
    EXPECT_EQ(report()->reportWindow().pageNumbers(), report::PageNumbers::Bottom);
    EXPECT_EQ(gridRows(), 0) << "loading a layout loads no data";
    button("cmdNacist_data")->click();
    EXPECT_EQ(gridRows(), table->commands().rowCount());
}

// Every caption of the window is read whole in every language.
TEST_P(ReportWindowTest, WindowInEveryLanguageFits)
{
    for (const int language : guitest::everyLanguage()) {
        app::setCurrentLanguage(language);
        openReportOfTwoMarkedRows();
        check({235, 110, 232});
        button("cmdNacist_data")->click();
        QApplication::processEvents();
        SCOPED_TRACE(guitest::languageTag(language).toStdString());
        guitest::expectNothingCutOffOrOverlapping(*report());
        guitest::saveScreenshot(*report(),
                                QStringLiteral("frmTiskSestava_") + guitest::languageTag(language));
        delete report().data();
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, ReportWindowTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         testsupport::backendName);

} // namespace
