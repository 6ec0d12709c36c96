#include "core/report/ReportFixture.h"

#include "app/TextTable.h"
#include "report/ReportExport.h"
#include "report/TextLines.h"
#include "report/TextReportWriter.h"
#include "report/Windows1250.h"
#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reporttest;
using report::ReportLayout;
using report::TextReportWriter;

namespace
{

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

const QString D(71, QLatin1Char('-'));
const QString E(71, QLatin1Char('='));

class TextReportTest : public ::testing::Test
{
protected:
    void SetUp() override { app::setCurrentLanguage(0); }
    void TearDown() override { app::setCurrentLanguage(0); }
};

// Two groups of equivalents of a Czech report of country, designation, standard and
// composition: a standard of two lines, two grades sharing one composition, the separator row,
// and compositions whose lines end in CR LF, in LF, and not at all.
TEST_F(TextReportTest, TheWorkedLayoutOfTwoGroupsOfEquivalents)
{
    const ReportLayout layout{u("Zkušební sestava"),
                              {ReportColumn::Country, ReportColumn::Designation,
                               ReportColumn::Standard, ReportColumn::Composition}};
    const QString carbon = u("C 0,42 - 0,50; Mn 0,50 - 0,80\r\nPozn. 1) Obsah Cu max 0,30\n");
    const QByteArray text = written<TextReportWriter>(
        layout, {row({"CZE", "12050", u("ČSN 41 2050\r\nČSN 42 0002"), carbon}),
                 row({"CZE", "11 375", u("ČSN 41 1375"), carbon}), row({Null, Null, Null, Null}),
                 row({"DEU", "C45E", "DIN EN 10083-2", "C 0,42 - 0,50"})});
    const QStringList expected{
        u("Zkušební sestava"),
        QString(),
        D,
        u("| Zem |               Značka               |           Norma          |"),
        D,
        u("| CZE |               12050                |       ČSN 41 2050        |"),
        u("|     |                                    |       ČSN 42 0002        |"),
        D,
        u("| CZE |               11 375               |       ČSN 41 1375        |"),
        D,
        u("| Chemické složení:                                                   |"),
        u("| C 0,42 - 0,50; Mn 0,50 - 0,80                                       |"),
        u("| Pozn. 1) Obsah Cu max 0,30                                          |"),
        u("|                                                                     |"),
        D,
        QString(),
        E,
        u("| DEU |                C45E                |      DIN EN 10083-2      |"),
        D,
        u("| Chemické složení:                                                   |"),
        u("| C 0,42 - 0,50                                                       |"),
        u("|                                                                     |"),
        D,
    };
    EXPECT_EQ(textLines(text), expected);
    EXPECT_TRUE(text.endsWith("\r\n"));
    EXPECT_FALSE(text.contains("\n\n")) << "every line ends in CR LF";
}

TEST_F(TextReportTest, AGroupEndingTheReportIsClosedByTheLineOfEqualsAndADashLine)
{
    const ReportLayout layout{u("T"), {ReportColumn::Country, ReportColumn::Designation}};
    const QStringList lines =
        textLines(written<TextReportWriter>(layout, {row({"CZE", "12050"}), row({Null, Null})}));
    ASSERT_GE(lines.size(), 5);
    EXPECT_EQ(lines.mid(lines.size() - 5), (QStringList{D, QString(), E, QString(), D}));
}

// Lines of a composition too long for the block: after the last blank that ends an item of the
// composition at or before the 66th character, so that an element keeps its value ("P max" and
// "0,045" on one line); after the last blank when no item ends there (a cell's text breaks so
// too); hard at the 67th when the first 66 hold no blank; every piece ends.
TEST_F(TextReportTest, CompositionLinesWrapBetweenItemsAndEveryWrapEnds)
{
    const QString words = QStringLiteral("Cr 17,0 - 19,5; Ni 8,0 - 10,5; Mn max 2,00; Si max 1,00; "
                                         "P max 0,045; S max 0,015");
    const QString printed = QStringLiteral("C 0,42 - 0,50%, Mn 0,50 - 0,80%, Si 0,17 - 0,37%, "
                                           "Cr max 0,25%, S max 0,030%");
    const QString prose = QStringLiteral("Pozn. obsah mědi a niklu se u této oceli neuvádí a ani "
                                         "obsah molybdenu");
    const QString solid(150, QLatin1Char('x'));
    const QString blankFirst = QLatin1Char(' ') + QString(100, QLatin1Char('y'));
    const qsizetype wordsItem = words.indexOf(QStringLiteral("P max"));
    const qsizetype printedItem = printed.indexOf(QStringLiteral("S max"));
    const qsizetype proseBlank = prose.lastIndexOf(QLatin1Char(' '), 65) + 1;
    const qsizetype wordsBlank = words.lastIndexOf(QLatin1Char(' '), 65) + 1;
    using report::BreakAt;
    struct Case {
        QString line;
        BreakAt at;
        QStringList pieces;
    } cases[] = {
        {words, BreakAt::ItemEnd, {words.left(wordsItem), words.mid(wordsItem)}},
        {printed, BreakAt::ItemEnd, {printed.left(printedItem), printed.mid(printedItem)}},
        {prose, BreakAt::ItemEnd, {prose.left(proseBlank), prose.mid(proseBlank)}},
        {words, BreakAt::AnyBlank, {words.left(wordsBlank), words.mid(wordsBlank)}},
        {solid, BreakAt::ItemEnd, {solid.left(67), solid.mid(67, 67), solid.mid(134)}},
        {blankFirst,
         BreakAt::ItemEnd,
         {QStringLiteral(" "), blankFirst.mid(1, 67), blankFirst.mid(68)}},
        {QString(67, QLatin1Char('z')), BreakAt::ItemEnd, {QString(67, QLatin1Char('z'))}},
    };
    // The shapes the cases stand for: the last blank of the first 66 characters splits an
    // element from its value, and the prose's last blank there follows no item.
    ASSERT_EQ(words.mid(wordsBlank - 6, 11), QStringLiteral("P max 0,045"));
    ASSERT_GT(printed.size(), 67);
    ASSERT_GT(printed.lastIndexOf(QLatin1Char(' '), 65), printedItem);
    ASSERT_GT(prose.size(), 67);
    ASSERT_FALSE(prose.contains(QLatin1Char(',')) || prose.contains(QLatin1Char(';')));
    for (const Case& c : cases)
        EXPECT_EQ(report::wrappedLine(c.line, 67, c.at), c.pieces) << c.line.toStdString();

    const ReportLayout layout{u("T"), {ReportColumn::Country, ReportColumn::Composition}};
    const QStringList lines = textLines(
        written<TextReportWriter>(layout, {row({"AUT", words + QStringLiteral("\r") + solid})}));
    const QStringList expected{u("| ") + words.left(wordsItem).leftJustified(68) + u("|"),
                               u("| ") + words.mid(wordsItem).leftJustified(68) + u("|"),
                               u("| ") + solid.left(67) + u(" |"),
                               u("| ") + solid.mid(67, 67) + u(" |"),
                               u("| ") + solid.mid(134).leftJustified(68) + u("|")};
    EXPECT_EQ(lines.mid(lines.indexOf(D, 6) + 2, 5), expected);
}

// Whatever the language, the column order or the length of a value, every line of the table
// and of the composition blocks is 71 characters wide: captions and values wider than their
// cell go on onto lines of their own.
TEST_F(TextReportTest, EveryLineIsSeventyOneWideInEveryLanguageAndColumnOrder)
{
    const QList<report::ReportColumns> orders{
        {ReportColumn::Country, ReportColumn::Standard, ReportColumn::Designation,
         ReportColumn::Composition},
        {ReportColumn::Designation, ReportColumn::Country, ReportColumn::Standard},
        {ReportColumn::Standard},
        {ReportColumn::Composition}};
    const std::vector<report::ReportRow> rows{
        row({"CZE", u("ČSN EN 10088-2 a velmi dlouhý název normy\r\nČSN 42 0002"),
             u("X5CrNi18-10 s označením delším než buňka dovoluje"), u("C max 0,07")}),
        row({Null, Null, Null, Null}),
        row({"DEU", "DIN 17440", "1.4301", Null}),
    };
    for (const int jazyk : {0, 3000, 6000, 9000}) {
        app::setCurrentLanguage(jazyk);
        for (const report::ReportColumns& columns : orders) {
            std::vector<report::ReportRow> shown;
            for (const report::ReportRow& r : rows) {
                report::ReportRow picked;
                for (const ReportColumn column : columns)
                    picked.values.push_back(r.values[static_cast<size_t>(column)]);
                shown.push_back(picked);
            }
            const QStringList lines =
                textLines(written<TextReportWriter>({u("Titulek"), columns}, shown));
            for (qsizetype i = 2; i < lines.size(); ++i) {
                if (!lines[i].isEmpty()) {
                    EXPECT_EQ(lines[i].size(), 71)
                        << "language " << jazyk << " line " << i << ": " << lines[i].toStdString();
                }
            }
        }
    }
}

// The bytes of the code page, cut anywhere, come back as the UTF-8 of their characters; a text
// with a character the code page lacks adds nothing.
TEST(Windows1250, BytesOfTheCodePageBecomeTheUtf8OfTheirCharacters)
{
    const QString text = QString::fromUtf8("Žluťoučký kůň – € ‰ ˇ ß x");
    QByteArray bytes("<");
    ASSERT_TRUE(report::appendWindows1250(bytes, text));
    EXPECT_EQ(bytes, "<" + report::toWindows1250(text));
    bytes.remove(0, 1);
    for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
        QByteArray utf8;
        report::appendWindows1250AsUtf8(utf8, bytes.left(cut));
        report::appendWindows1250AsUtf8(utf8, bytes.mid(cut));
        EXPECT_EQ(utf8, text.toUtf8()) << cut;
    }
    QByteArray kept("abc");
    EXPECT_FALSE(report::appendWindows1250(kept, QString::fromUtf8("x Δ y")));
    EXPECT_EQ(kept, "abc");
}

TEST(StoredLines, EveryKindOfLineEndAndNoTextLost)
{
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"", {QString()}},        {"one", {"one"}},
        {"a\r\nb", {"a", "b"}},   {"a\rb\nc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},         {"a\n\nb", {"a", "", "b"}},
        {"a\r\n\r\n", {"a", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(report::storedLines(QString::fromLatin1(c.text)), c.lines) << c.text;
}

TEST_F(TextReportTest, TheSaveKnowsWhetherTheOlderCodePageHoldsEveryCharacter)
{
    const ReportLayout layout{u("T"), {ReportColumn::Designation}};
    for (const auto& [designation, fits] :
         {std::pair{u("Žluťoučký kůň"), true}, std::pair{u("Ø 12 – Δ"), false}}) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        TextReportWriter writer(out);
        writer.begin(layout);
        writer.row(row({designation}), nullptr);
        writer.finish();
        EXPECT_EQ(writer.fitsWindows1250(), fits) << designation.toStdString();
    }
}

} // namespace

// A pending text report is written in the older code page up to its first character that the
// code page lacks, and in UTF-8 from there on; saved, it is one encoding: the code page only
// when asked for and every character fits, otherwise the UTF-8 of the same report. The odd
// character comes after many rows, so the turn lies past the bytes already on the disk.
TEST_F(TextReportTest, APendingReportIsSavedInOneEncoding)
{
    const ReportLayout layout{
        u("Zkušební sestava"),
        {ReportColumn::Country, ReportColumn::Designation, ReportColumn::Composition}};
    std::vector<report::ReportRow> fitting;
    for (int i = 0; i < 3000; ++i)
        fitting.push_back(row({"CZE", u("Žluťoučký kůň %1").arg(i), u("Pozn. č. %1").arg(i / 7)}));
    std::vector<report::ReportRow> late = fitting;
    late.push_back(row({"GRC", u("Δ 12"), u("Ø 5 – ‰")}));
    late.push_back(row({"POL", u("Łódź"), u("ąę")}));
    QTemporaryDir folder;
    for (const auto& [rows, fits] : {std::pair{fitting, true}, std::pair{late, false}}) {
        const QByteArray utf8 = written<TextReportWriter>(layout, rows);
        report::PendingExport pending(report::ReportFormat::Text, folder.path());
        TextReportWriter writer(pending.device(), TextReportWriter::Bytes::Windows1250WhileItFits);
        writeRows(writer, layout, rows);
        pending.setUtf8Start(writer.utf8Start());
        EXPECT_EQ(pending.fitsWindows1250(), fits);
        const auto saved = [&](report::TextEncoding encoding) {
            const QString path = folder.filePath(QStringLiteral("saved.txt"));
            pending.saveAs(path, encoding);
            QFile file(path);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly));
            return file.readAll();
        };
        EXPECT_EQ(saved(report::TextEncoding::Utf8), utf8) << fits;
        EXPECT_EQ(saved(report::TextEncoding::Windows1250),
                  fits ? report::toWindows1250(QString::fromUtf8(utf8)) : utf8);
    }
}
