#include "update/TableStatements.h"
#include "update/UpdateRefused.h"

#include <QElapsedTimer>
#include <QStringList>
#include <gtest/gtest.h>

#include <vector>

namespace
{

using update::PackageTable;

// Whether each line reads as a table statement, and when it does, as how many columns.
TEST(TableStatementsTest, TableLinesReadOrAreRefused)
{
    struct Case {
        const char* what;
        QString line;
        int columns; // 0: refused
    };
    const std::vector<Case> cases = {
        {"the form the packages use",
         QStringLiteral("CREATE TABLE dbo.zeme (zeme NVARCHAR(10) NOT NULL, druh NTEXT NULL, "
                        "CONSTRAINT pk PRIMARY KEY (zeme));"),
         2},
        {"tabs between the words", QStringLiteral("CREATE\tTABLE dbo.t\t(a\tINT)"), 1},
        {"surrounded by any kind of space",
         QStringLiteral("\u00A0 CREATE TABLE dbo.t (a INT) \u3000"), 1},
        {"a no-break space between the words", QStringLiteral("CREATE\u00A0TABLE dbo.t (a INT)"),
         0},
        {"a letter outside ASCII in a name", QStringLiteral("CREATE TABLE dbo.t (\u010D INT)"), 0},
        {"a quote", QStringLiteral("CREATE TABLE dbo.t (a INT) '"), 0},
        {"a name of 63 characters",
         QStringLiteral("CREATE TABLE dbo.t (%1 INT)").arg(QString(63, u'a')), 1},
        {"a name of 64 characters",
         QStringLiteral("CREATE TABLE dbo.t (%1 INT)").arg(QString(64, u'a')), 0},
        {"a name starting with a digit", QStringLiteral("CREATE TABLE dbo.t (1a INT)"), 0},
        {"a column twice in other case", QStringLiteral("CREATE TABLE dbo.t (ab INT, aB REAL)"), 0},
        {"a key of a column in other case",
         QStringLiteral("CREATE TABLE dbo.t (ab INT, CONSTRAINT pk PRIMARY KEY (AB))"), 1},
        {"a key of a column that is not there",
         QStringLiteral("CREATE TABLE dbo.t (ab INT, CONSTRAINT pk PRIMARY KEY (b))"), 0},
        {"a code column without a length", QStringLiteral("CREATE TABLE dbo.t (a NCHAR)"), 0},
        {"a code column of 4001 characters", QStringLiteral("CREATE TABLE dbo.t (a NCHAR(4001))"),
         0},
        {"words after the statement", QStringLiteral("CREATE TABLE dbo.t (a INT); DROP"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int columns = 0;
        try {
            columns = static_cast<int>(update::parseCreateTable(c.line).columns.size());
        } catch (const update::UpdateRefused& e) {
            EXPECT_EQ(e.reason(), update::Refusal::Statement);
        }
        EXPECT_EQ(columns, c.columns);
    }
}

// A statement file of a few megabytes may be a single line. Reading it once took time growing
// with the square of its words and columns: about a minute and a half for the line below,
// which now reads in well under a second (a few under the sanitizers), so the bound is far
// from both.
TEST(TableStatementsTest, ALineOfTwentyThousandColumnsReadsInAMoment)
{
    constexpr int Columns = 20000;
    QStringList columns;
    QStringList names;
    for (int i = 0; i < Columns; ++i) {
        names << QStringLiteral("c%1").arg(i);
        columns << names.back() + QStringLiteral(" INT NULL");
    }
    const QString nameList = names.join(QStringLiteral(", "));
    const QString tableLine =
        QStringLiteral("CREATE TABLE dbo.wide (%1, CONSTRAINT pk PRIMARY KEY (%2));")
            .arg(columns.join(QStringLiteral(", ")), nameList);
    const QString indexLine =
        QStringLiteral("CREATE INDEX ix ON dbo.WIDE (%1);").arg(nameList.toUpper());

    QElapsedTimer clock;
    clock.start();
    const std::vector<PackageTable> tables = {update::parseCreateTable(tableLine)};
    const update::PackageIndex index = update::parseCreateIndex(indexLine, tables);
    EXPECT_LT(clock.elapsed(), 20000);

    ASSERT_EQ(tables.front().columns.size(), static_cast<size_t>(Columns));
    EXPECT_EQ(tables.front().columns.back().name, names.back());
    EXPECT_EQ(tables.front().keyColumns, names);
    EXPECT_EQ(index.columns.size(), Columns);
    EXPECT_EQ(update::packageTableLine(tables.front()), tableLine);
}

} // namespace
