/*
 * Checks the HTML and CSV report writers by feeding rows through the fixture's written helper and
 * comparing the output. The HTML tests cover escaping, the encoding declaration, separator rows
 * made from all-null rows, row spans for equal cells and their limit. The CSV tests, one case per
 * parameter, cover when a field is quoted under a comma or a semicolon separator, and the
 * byte-order mark in front.
 */
#include "core/report/ReportFixture.h"

#include "app/TextTable.h"
#include "report/TableReportWriters.h"

#include <gtest/gtest.h>

using namespace reporttest;
using report::CsvReportWriter;
using report::HtmlReportWriter;
using report::ReportLayout;

namespace
{

// The caption holds <, & and > so that its escaping can be checked; the column order here sets the
// cell order.
const ReportLayout Layout{
    QStringLiteral("<Sestava & spol.>"),
    {ReportColumn::Designation, ReportColumn::Country, ReportColumn::Standard}};

TEST(HtmlReport, AnEscapedUtf8TableThatSaysItsEncodingWithAnEmptyRowForEachSeparator)
{
    app::setCurrentLanguage(0);
    // The all-Null row becomes a separator spanning the three columns, while the Null in the last
    // data row becomes an empty cell.
    const QString html = QString::fromUtf8(written<HtmlReportWriter>(
        Layout, {row({"X5CrNi18-10", "DEU", QString::fromUtf8("DIN <17440>\r\nČSN & co")}),
                 row({Null, Null, Null}), row({"12050", "CZE", Null})}));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<caption>&lt;Sestava &amp; spol.&gt;</caption>")));
    EXPECT_TRUE(
        html.contains(QString::fromUtf8("<tr><th>Značka</th><th>Zem</th><th>Norma</th></tr>")));
    // The CR LF inside a cell becomes <br>, and <, > and & become entities.
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "<tr><td>X5CrNi18-10</td><td>DEU</td><td>DIN &lt;17440&gt;<br>ČSN &amp; co</td></tr>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr class=\"separator\"><td colspan=\"3\"></td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>12050</td><td>CZE</td><td></td></tr>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\n</body>\n</html>\n")));
}

// The rows of the table of a page, one per line.
QStringList tableRows(const QByteArray& html)
{
    QStringList rows;
    for (const QString& line : QString::fromUtf8(html).split(QLatin1Char('\n'))) {
        // Keeps data and separator rows and drops the heading row, which holds <th>; this works
        // only because each row is written on its own line.
        if (line.startsWith(QStringLiteral("<tr")) && !line.contains(QStringLiteral("<th>")))
            rows << line;
    }
    return rows;
}

// Equal cells merge as in the grid: only within one country's rows, never over a separator,
// an empty cell stands alone, and the designations are always written; with the groups set
// apart only the country and the composition merge.
TEST(HtmlReport, EqualCellsSpanTheirRowsWithinOneCountry)
{
    app::setCurrentLanguage(0);
    const ReportLayout layout{QStringLiteral("T"),
                              {ReportColumn::Country, ReportColumn::Standard,
                               ReportColumn::Designation, ReportColumn::Composition}};
    const QString czech = QString::fromUtf8("ČSN 41 2050");
    const std::vector<report::ReportRow> rows{
        row({"CZE", czech, "12050", "C 0,45"}),
        row({"CZE", czech, "12050", "C 0,45"}),
        row({"CZE", "DIN 17200", "11375", "C 0,45"}),
        row({"DEU", "DIN 17200", "C45", "C 0,45"}),
        row({Null, Null, Null, Null}),
        row({"DEU", "DIN 17200", "C45", "C 0,45"}),
        row({"DEU", "DIN 17200", "C45E", ""}),
        row({"DEU", "DIN 17200", "C45R", ""}),
    };
    const QString separator =
        QStringLiteral("<tr class=\"separator\"><td colspan=\"4\"></td></tr>");
    // Trace: CZE spans rows 1 to 3; ČSN 41 2050 spans rows 1 and 2 and stops at DIN 17200; C 0,45
    // spans the three CZE rows; the DEU row stands alone because the country changed. After the
    // separator, DEU and DIN 17200 span three rows, and the empty compositions stay in cells of
    // their own.
    const QStringList merged{
        QString::fromUtf8("<tr><td rowspan=\"3\">CZE</td><td rowspan=\"2\">ČSN 41 2050</td>"
                          "<td>12050</td><td rowspan=\"3\">C 0,45</td></tr>"),
        QStringLiteral("<tr><td>12050</td></tr>"),
        QStringLiteral("<tr><td>DIN 17200</td><td>11375</td></tr>"),
        QStringLiteral("<tr><td>DEU</td><td>DIN 17200</td><td>C45</td><td>C 0,45</td></tr>"),
        separator,
        QStringLiteral("<tr><td rowspan=\"3\">DEU</td><td rowspan=\"3\">DIN 17200</td>"
                       "<td>C45</td><td>C 0,45</td></tr>"),
        QStringLiteral("<tr><td>C45E</td><td></td></tr>"),
        QStringLiteral("<tr><td>C45R</td><td></td></tr>"),
    };
    EXPECT_EQ(tableRows(written<HtmlReportWriter>(layout, rows)), merged);
    // With HighlightSeparation only the country and the composition merge, so every standard is
    // written again.
    const QStringList setApart{
        QString::fromUtf8("<tr><td rowspan=\"3\">CZE</td><td>ČSN 41 2050</td><td>12050</td>"
                          "<td rowspan=\"3\">C 0,45</td></tr>"),
        QString::fromUtf8("<tr><td>ČSN 41 2050</td><td>12050</td></tr>"),
        QStringLiteral("<tr><td>DIN 17200</td><td>11375</td></tr>"),
        QStringLiteral("<tr><td>DEU</td><td>DIN 17200</td><td>C45</td><td>C 0,45</td></tr>"),
        separator,
        QStringLiteral("<tr><td rowspan=\"3\">DEU</td><td>DIN 17200</td><td>C45</td>"
                       "<td>C 0,45</td></tr>"),
        QStringLiteral("<tr><td>DIN 17200</td><td>C45E</td><td></td></tr>"),
        QStringLiteral("<tr><td>DIN 17200</td><td>C45R</td><td></td></tr>"),
    };
    EXPECT_EQ(
        tableRows(written<HtmlReportWriter>(layout, rows, report::TableStyle::HighlightSeparation)),
        setApart);
}

// A run longer than the rows the page holds back starts a new cell, so a country of many
// thousand grades is written without holding its rows.
TEST(HtmlReport, AMergedCellSpansAtMostTheRowsHeldBack)
{
    const ReportLayout layout{QStringLiteral("T"),
                              {ReportColumn::Country, ReportColumn::Designation}};
    // With MaxRowSpan+2 CZE rows, the first cell spans MaxRowSpan rows, and a new CZE cell
    // spanning the remaining 2 starts at index MaxRowSpan.
    const size_t most = HtmlReportWriter::MaxRowSpan;
    std::vector<report::ReportRow> rows;
    for (size_t i = 0; i < most + 2; ++i)
        rows.push_back(row({"CZE", QString::number(i)}));
    const QStringList lines = tableRows(written<HtmlReportWriter>(layout, rows));
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(most + 2));
    EXPECT_EQ(lines[0], QStringLiteral("<tr><td rowspan=\"%1\">CZE</td><td>0</td></tr>").arg(most));
    EXPECT_EQ(lines[1], QStringLiteral("<tr><td>1</td></tr>"));
    EXPECT_EQ(lines[static_cast<qsizetype>(most)],
              QStringLiteral("<tr><td rowspan=\"2\">CZE</td><td>%1</td></tr>").arg(most));
}

// what names the case in failure output; field is the exact bytes expected for value.
struct CsvCase {
    const char* what;
    char separator;
    QVariant value;
    const char* field;
};

class CsvReportTest : public ::testing::TestWithParam<CsvCase>
{
};

TEST_P(CsvReportTest, AFieldIsQuotedOnlyWhenItMustBe)
{
    // Language 6000 gives the English headings Country and Standard; it is set back to 0 at the
    // end.
    app::setCurrentLanguage(6000);
    const CsvCase& c = GetParam();
    const ReportLayout layout{QStringLiteral("T"), {ReportColumn::Country, ReportColumn::Standard}};
    // The separator reaches the writer's constructor through the extra arguments of written.
    const QByteArray csv =
        written<CsvReportWriter>(layout, {row({"CZE", c.value})}, QLatin1Char(c.separator));
    const QByteArray sep(1, c.separator);
    // The byte-order mark first: spreadsheets then read the Czech letters as UTF-8.
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "Country" +
                       sep + "Standard\r\nCZE" + sep + c.field + "\r\n")
        << c.what;
    app::setCurrentLanguage(0);
}

// Quoting follows the separator: a comma is quoted under ',' but not under ';', embedded quotes
// are doubled, and each lone LF or CR becomes CR LF inside quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, CsvReportTest,
    ::testing::Values(CsvCase{"plain", ',', QStringLiteral("DIN 17440"), "DIN 17440"},
                      CsvCase{"null is empty", ',', QVariant(), ""},
                      CsvCase{"comma", ',', QStringLiteral("C 0,42"), "\"C 0,42\""},
                      CsvCase{"comma under ;", ';', QStringLiteral("C 0,42"), "C 0,42"},
                      CsvCase{"semicolon under ;", ';', QStringLiteral("a;b"), "\"a;b\""},
                      CsvCase{"quotes doubled", ',', QStringLiteral("\"X\" 5"), "\"\"\"X\"\" 5\""},
                      CsvCase{"line ends become CR LF", ',', QStringLiteral("a\nb\rc"),
                              "\"a\r\nb\r\nc\""},
                      CsvCase{"UTF-8", ',', QString::fromUtf8("ČSN Ø"), "ČSN Ø"}),
    [](const ::testing::TestParamInfo<CsvCase>& info) { return std::to_string(info.index); });

} // namespace
