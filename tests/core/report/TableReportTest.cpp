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

const ReportLayout Layout{
    QStringLiteral("<Sestava & spol.>"),
    {ReportColumn::Designation, ReportColumn::Country, ReportColumn::Standard}};

TEST(HtmlReport, AnEscapedUtf8TableThatSaysItsEncodingWithAnEmptyRowForEachSeparator)
{
    app::setCurrentLanguage(0);
    const QString html = QString::fromUtf8(written<HtmlReportWriter>(
        Layout, {row({"X5CrNi18-10", "DEU", QString::fromUtf8("DIN <17440>\r\nČSN & co")}),
                 row({Null, Null, Null}), row({"12050", "CZE", Null})}));
    EXPECT_TRUE(html.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    EXPECT_TRUE(html.contains(QStringLiteral("<caption>&lt;Sestava &amp; spol.&gt;</caption>")));
    EXPECT_TRUE(
        html.contains(QString::fromUtf8("<tr><th>Značka</th><th>Zem</th><th>Norma</th></tr>")));
    EXPECT_TRUE(html.contains(QString::fromUtf8(
        "<tr><td>X5CrNi18-10</td><td>DEU</td><td>DIN &lt;17440&gt;<br>ČSN &amp; co</td></tr>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<tr class=\"separator\"><td colspan=\"3\"></td></tr>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<tr><td>12050</td><td>CZE</td><td></td></tr>")));
    EXPECT_TRUE(html.endsWith(QStringLiteral("</table>\n</body>\n</html>\n")));
}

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
    app::setCurrentLanguage(6000);
    const CsvCase& c = GetParam();
    const ReportLayout layout{QStringLiteral("T"), {ReportColumn::Country, ReportColumn::Standard}};
    const QByteArray csv =
        written<CsvReportWriter>(layout, {row({"CZE", c.value})}, QLatin1Char(c.separator));
    const QByteArray sep(1, c.separator);
    EXPECT_EQ(csv, "Country" + sep + "Standard\r\nCZE" + sep + c.field + "\r\n") << c.what;
    app::setCurrentLanguage(0);
}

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
