/*
 * Runs the command-line tool against each backend's demonstration server and checks what --report
 * writes to a file. Every test goes through run(). designations() runs a plain listing and
 * collects its "znacka" column, so a report can be compared with what the listing itself prints.
 * Report files go into the fixture's temporary folder, which is removed with it. contents()
 * returns empty bytes for a file it cannot open, so a missing report fails the content checks
 * instead of stopping the test. The tests cover the five formats, a CSV of equivalents with chosen
 * columns and separator, and option sets that must end with status 2 and no file.
 */
#include "CliTestSupport.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>

using clitest::CliRun;

namespace
{

// --report of the listing commands, on the demonstration databases of both backends.
class ReportCommandsTest : public testsupport::BothBackends
{
protected:
    CliRun run(const QStringList& arguments)
    {
        return clitest::runCli(clitest::demoServer(GetParam()), arguments);
    }
    // Only builds a name inside the temporary folder; the file need not exist.
    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }
    static QByteArray contents(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The designations the listing prints, in its order.
    QStringList designations(const QStringList& listing)
    {
        const CliRun result = run(listing);
        // EXPECT rather than ASSERT because the helper returns a value; after a failed run the
        // table is likely empty and an empty list comes back.
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        QStringList out;
        const QList<QStringList> table = result.table();
        // Row 0 is the heading, so the column is found by name rather than by position; if the
        // name is absent, indexOf gives -1 and value(-1) yields empty strings.
        const qsizetype column = table.value(0).indexOf(QStringLiteral("znacka"));
        for (qsizetype r = 1; r < table.size(); ++r)
            out << table[r].value(column);
        return out;
    }

    QTemporaryDir folder;
};

// Every format holds every grade the listing finds; the text report is the 71-column layout in
// the older code page, its rows in the listing's country and key order.
TEST_P(ReportCommandsTest, EveryFormatWritesTheRowsTheListingFinds)
{
    const QStringList search{QStringLiteral("search"), QStringLiteral("designation"),
                             QStringLiteral("X5CrNi*")};
    const QStringList found = designations(search);
    // At least three matches, so the order check at the end compares a real sequence.
    ASSERT_GE(found.size(), 3);
    for (const char* format : {"txt", "rtf", "html", "csv", "pdf"}) {
        const QString file = path(format);
        const CliRun result =
            run(search + QStringList{QStringLiteral("--report"), QLatin1String(format),
                                     QStringLiteral("--output"), file});
        ASSERT_EQ(result.status, 0) << format << ": " << result.err.toStdString();
        // With --output the report goes only to the file, so nothing may reach standard output.
        EXPECT_TRUE(result.out.isEmpty());
        const QByteArray bytes = contents(file);
        if (QLatin1String(format) == QLatin1String("pdf")) {
            // Only the PDF header is checked; the designations are not searched in its bytes.
            EXPECT_TRUE(bytes.startsWith("%PDF-"));
            continue;
        }
        // txt and rtf are decoded as Latin-1, one character per byte; html and csv are decoded as
        // UTF-8.
        const QString text = QLatin1String(format) == QLatin1String("txt") ||
                                     QLatin1String(format) == QLatin1String("rtf")
                                 ? QString::fromLatin1(bytes)
                                 : QString::fromUtf8(bytes);
        for (const QString& designation : found)
            EXPECT_TRUE(text.contains(designation)) << format << " " << designation.toStdString();
    }

    const QByteArray text = contents(path("txt"));
    // Czech captions in the older code page.
    EXPECT_TRUE(text.contains("| Zem |               Zna\xe8"
                              "ka               |"));
    QStringList rows;
    for (const QString& line : QString::fromLatin1(text).split(QStringLiteral("\r\n"))) {
        // A table row is "| ", a three-character country cell, then '|' at index 6; the
        // designation cell is the 36 characters from index 7, trimmed. The heading "| Zem |"
        // matches too, which is why rows.mid(1) drops it below.
        if (line.startsWith(QLatin1String("| ")) && line.mid(2, 3).trimmed().size() == 3 &&
            line.at(6) == QLatin1Char('|'))
            rows << line.mid(7, 36).trimmed();
        // Every line that starts with '|' must be exactly 71 characters, heading and data alike.
        if (line.startsWith(QLatin1Char('|'))) {
            EXPECT_EQ(line.size(), 71) << line.toStdString();
        }
    }
    EXPECT_EQ(rows.mid(1), found) << "the heading, then the rows";
}

TEST_P(ReportCommandsTest, AReportOfEquivalentsKeepsEachGroupWithItsSourceFirst)
{
    // Equivalents of CZE:12 050 in DEU and AUT, with German captions, written as CSV with only two
    // columns and ';' between them.
    const CliRun result =
        run({QStringLiteral("equivalents"), QStringLiteral("similarity"),
             QStringLiteral("CZE:12 050"), QStringLiteral("--countries"), QStringLiteral("DEU,AUT"),
             QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("--report"),
             QStringLiteral("csv"), QStringLiteral("--columns"), QStringLiteral("zeme,znacka"),
             QStringLiteral("--csv-separator"), QStringLiteral(";"), QStringLiteral("--output"),
             path("groups.csv")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QByteArray csv = contents(path("groups.csv"));
    EXPECT_TRUE(csv.startsWith("\xEF\xBB\xBF")) << "a spreadsheet reads it as UTF-8";
    // mid(3) skips the three leading bytes checked above; SkipEmptyParts drops the empty piece
    // after the final CRLF.
    const QStringList lines =
        QString::fromUtf8(csv.mid(3)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), QStringLiteral("Land;Werkstoff"));
    EXPECT_EQ(lines[1], QStringLiteral("CZE;12 050"));
    // The closing empty row of two columns is just the separator.
    EXPECT_EQ(lines.last(), QStringLiteral(";"));
    QStringList countries;
    for (const QString& line : lines.mid(2, lines.size() - 3))
        countries << line.section(QLatin1Char(';'), 0, 0);
    QStringList sorted = countries;
    sorted.sort();
    EXPECT_EQ(countries, sorted) << "equivalents by country";
}

TEST_P(ReportCommandsTest, WrongReportOptionsAreUsageErrors)
{
    const QString file = path("never");
    // The cases are: no --output, an unknown format, an unknown column, and a separator the tool
    // refuses.
    for (const QStringList& extra :
         {QStringList{QStringLiteral("--report"), QStringLiteral("txt")},
          QStringList{QStringLiteral("--report"), QStringLiteral("doc"), QStringLiteral("--output"),
                      file},
          QStringList{QStringLiteral("--report"), QStringLiteral("txt"),
                      QStringLiteral("--columns"), QStringLiteral("zeme,price"),
                      QStringLiteral("--output"), file},
          QStringList{QStringLiteral("--report"), QStringLiteral("csv"),
                      QStringLiteral("--csv-separator"), QStringLiteral("|"),
                      QStringLiteral("--output"), file}}) {
        const CliRun result = run(QStringList{QStringLiteral("grades")} + extra);
        EXPECT_EQ(result.status, 2) << extra.join(' ').toStdString();
        // A rejected option must not leave a file behind.
        EXPECT_FALSE(QFile::exists(file));
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(ReportCommandsTest);

} // namespace
