/*
 * Drives the grade table of the demonstration database into the report window and its exports, on
 * SQLite and PostgreSQL. SetUp opens a GradeTable for the CZE and DEU grades. Each test hands rows
 * over with handOverToReport, which yields a print table and an order; a ReportWindow reads them
 * once columns are checked and Pripoj succeeds. The tests compare the rows, the bytes each format
 * and encoding saves, and the failure signal for a print table that does not exist.
 */
#include "core/results/DemoData.h"

#include "app/TextTable.h"
#include "db/Catalog.h"
#include "db/ResultSet.h"
#include "report/ReportExport.h"
#include "report/ReportWindow.h"
#include "report/RtfReportWriter.h"
#include "report/Windows1250.h"
#include "results/GradeTable.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace
{

using report::ReportColumn;

// Reports of the grade table of the demonstration database, on both backends.
class ReportRowsTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        // Sets language 0 so that the texts do not depend on what an earlier test left current.
        app::setCurrentLanguage(0);
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        // A backend whose demonstration server is unavailable skips with its reason instead of
        // failing.
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        connection = demo.connect(QStringLiteral("BREX32_Z"));
        // The context carries the raw connection pointer and the temporary folder's path;
        // fromChoice's result is dereferenced, so this choice must yield countries.
        table = std::make_unique<results::GradeTable>(
            results::WindowContext{connection.get(), QStringLiteral("3"), QString(), folder.path(),
                                   10, app::WindowKind::GradeTable},
            *results::GradeTableCountries::fromChoice(data::DatabaseKind::Ferrous,
                                                      QStringLiteral("'CZE' OR zeme='DEU'")));
        ASSERT_TRUE(table->open());
    }

    // Saves under one fixed path in the temporary folder and reads the bytes back; each call
    // overwrites the file of the previous one.
    QByteArray saved(report::PendingExport& pending, report::TextEncoding encoding)
    {
        const QString path = folder.filePath(QStringLiteral("out"));
        pending.saveAs(path, encoding);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Declared first, so it is destroyed last, after the table and the connection.
    QTemporaryDir folder;
    std::unique_ptr<db::Connection> connection;
    // Declared after connection, so it is destroyed before the connection whose raw pointer its
    // context holds.
    std::unique_ptr<results::GradeTable> table;
};

// The marked rows or every row of the table shown, in country and key order, whichever order
// the window shows them in; the print table lives until its window closes.
TEST_P(ReportRowsTest, TheHandOverKeepsTheRowsOfTheTableShownInCountryAndKeyOrder)
{
    table->SetrX(); // the window now shows the keys of each country in descending order
    // The first row shown is the last CZE grade, the last row shown the first DEU grade.
    const auto expected =
        connection->rows(QStringLiteral("SELECT znacka,zeme FROM vse WHERE zeme IN ('CZE','DEU') "
                                        "ORDER BY zeme,key_int"));
    // The CZE grades come first in country and key order, so with N CZE grades the last is at N-1
    // and the first DEU grade at N.
    const qsizetype lastCze =
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse WHERE zeme='CZE'")).toInt() - 1;
    // Marking the first and the last row shown picks the two grades expected at lastCze and
    // lastCze+1.
    table->setCurrentRow(0);
    table->Oznac_Jeden();
    table->setCurrentRow(table->rowCount() - 1);
    table->Oznac_Jeden();

    // The same table is handed over twice: marked gives only the two marked grades, unmarked gives
    // every row, both in ascending order whatever order is displayed.
    for (const bool marked : {true, false}) {
        const results::PrintHandOver print = table->handOverToReport(marked);
        report::ReportWindow window(
            *connection, QString(),
            {QStringLiteral("Tabulka"), app::WindowKind::GradeTable, {print.table, print.order}});
        window.setColumnChecked(ReportColumn::Designation, true);
        window.setColumnChecked(ReportColumn::Country, true);
        ASSERT_TRUE(window.Pripoj());
        EXPECT_EQ(window.rows()->columnNames(),
                  (QStringList{QStringLiteral("znacka"), QStringLiteral("zeme")}));
        const int rows = window.rowCount();
        EXPECT_EQ(rows, marked ? 2 : table->rowCount());
        for (int row = 0; row < rows; ++row) {
            // With marks, report row 0 must be expected[lastCze] and row 1 expected[lastCze+1];
            // without marks, report row i must be expected[i].
            const auto& want =
                expected[static_cast<size_t>(marked ? (row == 0 ? lastCze : lastCze + 1) : row)];
            EXPECT_EQ(window.rows()->value(row, 0).toString(), want[0].toString()) << row;
        }
    }
    // The handed-over rows sit in a table named from "tisk3x" and CisSoub; it outlives both
    // windows and is gone once the GradeTable is destroyed.
    const QString print = QStringLiteral("tisk3x") + QString::number(table->CisSoub());
    EXPECT_TRUE(db::Catalog(*connection).tableExists(print));
    table.reset();
    EXPECT_FALSE(db::Catalog(*connection).tableExists(print));
}

// Every format streams the same rows; the text report is saved in the older code page when
// its characters fit, in UTF-8 when asked.
TEST_P(ReportRowsTest, EveryFileFormatWritesEveryRowAndTheTextChoosesItsEncoding)
{
    const results::PrintHandOver print = table->handOverToReport(false);
    report::ReportWindow window(*connection, QString(),
                                {QString::fromUtf8("Značky CZE a DEU"),
                                 app::WindowKind::GradeTable,
                                 {print.table, print.order}});
    for (const ReportColumn column : {ReportColumn::Country, ReportColumn::Designation,
                                      ReportColumn::Standard, ReportColumn::Composition})
        window.setColumnChecked(column, true);
    ASSERT_TRUE(window.Pripoj());
    const int rows = window.rowCount();
    // The value at row 0, column 1 is read once and then searched for in every exported file.
    const QString firstDesignation = window.rows()->value(0, 1).toString();

    int progressed = 0;
    for (const report::ReportFormat format :
         {report::ReportFormat::Text, report::ReportFormat::Rtf, report::ReportFormat::Html,
          report::ReportFormat::Csv}) {
        // The progress callback records the rows written so far and returns true to go on; after
        // each export the count must equal the row count.
        auto pending = window.buildExport({format, folder.path()}, [&](int written) {
            progressed = written;
            return true;
        });
        EXPECT_EQ(progressed, rows);
        const QByteArray utf8 = saved(*pending, report::TextEncoding::Utf8);
        // RTF holds the text escaped, so it is compared through rtfText; the other formats hold it
        // as UTF-8.
        if (format == report::ReportFormat::Rtf)
            EXPECT_TRUE(utf8.contains(report::rtfText(firstDesignation)));
        else
            EXPECT_TRUE(QString::fromUtf8(utf8).contains(firstDesignation))
                << report::formatName(format).toStdString();
        if (format == report::ReportFormat::Text) {
            // The Windows-1250 save must equal the UTF-8 save converted by toWindows1250, which is
            // valid only because every character fits that code page.
            ASSERT_TRUE(pending->fitsWindows1250());
            EXPECT_EQ(saved(*pending, report::TextEncoding::Windows1250),
                      report::toWindows1250(QString::fromUtf8(utf8)));
        }
    }
    // A cancel stops the export.
    EXPECT_THROW(window.buildExport({report::ReportFormat::Text, folder.path()},
                                    [](int written) { return written < 3; }),
                 report::ReportCancelled);
}

// A report whose table is gone says so and stays usable.
TEST_P(ReportRowsTest, AMissingTableIsReportedAndTheWindowStaysUsable)
{
    // tisk3x999 names a print table that does not exist in this database.
    report::ReportWindow window(*connection, QString(),
                                {QStringLiteral("T"),
                                 app::WindowKind::SearchByDesignation,
                                 {QStringLiteral("tisk3x999"), QStringLiteral("zeme,key_int")}});
    QStringList failures;
    std::vector<db::ErrorKind> kinds;
    QObject::connect(&window, &report::ReportWindow::failed,
                     [&](const QString& text, db::ErrorKind kind) {
                         failures << text;
                         kinds.push_back(kind);
                     });
    // With no column checked, Pripoj fails without emitting failed; only after a column is checked
    // does it reach the missing table and emit once.
    EXPECT_FALSE(window.Pripoj()) << "nothing chosen";
    EXPECT_TRUE(failures.isEmpty());
    window.setColumnChecked(ReportColumn::Designation, true);
    EXPECT_FALSE(window.Pripoj());
    EXPECT_EQ(failures.size(), 1);
    // The window tells a table that is gone from other failures by its kind.
    EXPECT_EQ(kinds, std::vector<db::ErrorKind>{db::ErrorKind::ObjectMissing});
    // After the failure nothing is loaded, but the checked column remains, so the window can be
    // tried again.
    EXPECT_FALSE(window.loaded());
    EXPECT_EQ(window.columns(), report::ReportColumns{ReportColumn::Designation});
}

// Each test runs on SQLite and on PostgreSQL, named by backendName.
INSTANTIATE_TEST_SUITE_P(Backends, ReportRowsTest,
                         ::testing::Values(db::Backend::Sqlite, db::Backend::Postgres),
                         testsupport::backendName);

} // namespace
