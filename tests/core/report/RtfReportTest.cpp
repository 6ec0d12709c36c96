#include "core/report/ReportFixture.h"

#include "app/TextTable.h"
#include "report/RtfReportWriter.h"
#include "report/Windows1250.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

using namespace reporttest;
using report::ReportLayout;
using report::RtfReportWriter;

namespace
{

// The pieces of the document as the format was laid down: each ends in the backslash of the
// control word that the next piece completes.
const QByteArray H =
    R"({\rtf1\ansi\ansicpg1250\deff0\deflang1033\deflangfe1029\deftab708{\fonttbl{\f0\fnil\fcharset238{\*\fname Times New Roman;}Times New Roman CE;}{\f1\froman\fprq2\fcharset238{\*\fname Times New Roman;}Times New Roman CE;}}{\colortbl ;\red0\green0\blue255;\red255\green0\blue0;\red0\green128\blue0;}\viewkind4\uc1\pard\lang1029\b\f0\fs25 )";
const QByteArray R0 =
    R"(\trowd\trgaph70\trleft-70\trbrdrt\brdrs\brdrw10 \trbrdrl\brdrs\brdrw10 \trbrdrb\brdrs\brdrw10 \trbrdrr\brdrs\brdrw10 \clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs \)";
const QByteArray CB =
    R"(\clbrdrt\brdrw15\brdrs\clbrdrl\brdrw15\brdrs\clbrdrb\brdrw15\brdrs\clbrdrr\brdrw15\brdrs \)";
const QByteArray SEP = R"(\cf2\b\ul )" + QByteArray(146, ' ') + R"(\par\ulnone\b0\cf0\)";
// "Chemické složení" in the Central European code page, each letter above 127 as its
// hexadecimal byte.
const QByteArray CAP = "pard\\cf1\\f0 Chemick\\'e9 slo\\'9een\\'ed:\\par ";

QByteArray title(const char* text)
{
    return H + "\\ul\\cf2 " + text + "\\fs18\\cf0\\b0\\ulnone\\par\\par";
}

class RtfReportTest : public ::testing::Test
{
protected:
    void SetUp() override { app::setCurrentLanguage(0); }
};

// Two groups of equivalents: a standard of two lines repeats the other cells on a second table
// row; each group is followed by its composition (its note in red italics), the first also by
// the red underlined line that ends a group; the document ends with the last paragraph.
TEST_F(RtfReportTest, TheWorkedLayoutOfTwoGroupsOfEquivalents)
{
    const ReportLayout layout{QStringLiteral("Sestava"),
                              {ReportColumn::Country, ReportColumn::Standard,
                               ReportColumn::Designation, ReportColumn::Composition}};
    const QByteArray document = written<RtfReportWriter>(
        layout, {row({"CZE", QString::fromUtf8("ČSN 41 2050\r\nČSN 42 0002"), "12050",
                      "C 0,42\r\nPozn. 1) Cu"}),
                 row({Null, Null, Null, Null}), row({"DEU", "DIN 17440", "1.4301", "C max 0,07"})});

    const QByteArray table = R0 + "cellx1000" + CB + "cellx4000" + CB + "cellx7000" +
                             "\\pard\\intbl\\b\\f1 " + "\\b\\f1\\fs18 " +
                             "Zem\\cell Norma\\cell Zna\\'e8ka\\cell\\b0\\row\\";
    const QByteArray expected =
        title("Sestava") + table + "intbl CZE\\cell \\'c8SN 41 2050\\cell 12050\\cell\\row\\" +
        "intbl CZE\\cell \\'c8SN 42 0002\\cell 12050\\cell\\row\\" + CAP + "C 0,42\\par " +
        "\\i \\cf2 Pozn. 1\\i0\\cf1 ) Cu\\par " + "\\cf0" + SEP + "par " + table +
        "intbl DEU\\cell DIN 17440\\cell 1.4301\\cell\\row\\" + CAP + "C max 0,07\\par " +
        "\\cf0\\par}\r\n";
    EXPECT_EQ(document, expected) << document.toStdString() << "\n" << expected.toStdString();
}

TEST_F(RtfReportTest, ASeparatorWithoutCompositionAndTheLastRowEndStructurally)
{
    const ReportLayout layout{QStringLiteral("S"),
                              {ReportColumn::Country, ReportColumn::Designation}};
    const QByteArray document = written<RtfReportWriter>(
        layout, {row({"CZE", "12050"}), row({Null, Null}), row({"AUT", "C45"})});
    EXPECT_TRUE(document.contains("\\pard \\cf2\\b\\ul "));
    // The last row keeps its end: the table is closed by a paragraph, then the document.
    EXPECT_TRUE(document.endsWith("intbl AUT\\cell C45\\cell\\row\\pard\\par}\r\n"));
    EXPECT_EQ(document.count('{'), document.count('}'));
}

TEST_F(RtfReportTest, ACompositionOnlyReportIsATableFreeDocument)
{
    const ReportLayout layout{QStringLiteral("S"), {ReportColumn::Composition}};
    const QByteArray document =
        written<RtfReportWriter>(layout, {row({"C 0,1"}), row({"C 0,1"}), row({"Mn 1"})});
    EXPECT_EQ(document, title("S") + "\\" + CAP + "C 0,1\\par \\cf0\\par \\" + CAP +
                            "Mn 1\\par \\cf0\\par}\r\n");
    EXPECT_FALSE(document.contains("\\trowd"));
}

// The text of a document as a reader takes it: every \'hh is a byte of the declared code
// page; control words and groups are dropped.
QString readBack(const QByteArray& document)
{
    QByteArray bytes;
    for (qsizetype i = 0; i < document.size(); ++i) {
        if (document.mid(i, 2) == "\\'") {
            bytes += static_cast<char>(document.mid(i + 2, 2).toInt(nullptr, 16));
            i += 3;
        } else if (document[i] == '\\') {
            while (i + 1 < document.size() &&
                   std::isalnum(static_cast<unsigned char>(document[i + 1])))
                ++i;
            if (i + 1 < document.size() && document[i + 1] == ' ')
                ++i; // the blank that ends a control word
        } else if (document[i] != '{' && document[i] != '}') {
            bytes += document[i];
        }
    }
    QByteArray utf8;
    report::appendWindows1250AsUtf8(utf8, bytes);
    return QString::fromUtf8(utf8);
}

// Readers of the format take 7-bit text only: the Czech letters come back from their escapes.
TEST_F(RtfReportTest, EveryLetterAbove127IsWrittenAsAnEscapeThatReadsBack)
{
    const ReportLayout layout{QStringLiteral("Značky"),
                              {ReportColumn::Country, ReportColumn::Standard,
                               ReportColumn::Designation, ReportColumn::Composition}};
    const QByteArray document = written<RtfReportWriter>(
        layout, {row({"CZE", QString::fromUtf8("ČSN 41 7240"), QString::fromUtf8("Žíhaná ocel"),
                      QString::fromUtf8("Pozn. ř ů ě")})});
    EXPECT_TRUE(std::all_of(document.begin(), document.end(),
                            [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    const QString text = readBack(document);
    for (const char* expected :
         {"Značky", "ČSN 41 7240", "Žíhaná ocel", "Chemické složení", "Pozn. ř ů ě", "Značka"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
}

TEST(RtfText, EscapesGroupsAndBackslashesAndWritesWhatTheCodePageLacksAsUnicode)
{
    EXPECT_EQ(report::rtfText(u"a\\b{c}"), QByteArray("a\\\\b\\{c\\}"));
    EXPECT_EQ(report::rtfText(u"Žár"), QByteArray("\\'8e\\'e1r"));
    EXPECT_EQ(report::rtfText(u"Δ 5 ≤ 6"), QByteArray("\\u916? 5 \\u8804? 6"));
    EXPECT_EQ(report::rtfText(u"\uFB01"), QByteArray("\\u-1279?"));
}

} // namespace
