// Rows as scripts read them: JSON that every parser takes, whatever the values hold.

#include "TablePrinter.h"

#include "db/Connection.h"
#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>

namespace
{

// finish() must follow the last row, because it closes the array that the endsWith check expects.
QString printed(const QStringList& columns, const std::vector<std::vector<QVariant>>& rows)
{
    QString text;
    QTextStream out(&text);
    cli::TablePrinter printer(out, cli::OutputFormat::Json, columns);
    for (const auto& row : rows)
        printer.row(row);
    printer.finish();
    return text;
}

// A number that is not finite has no JSON form: it is written as null, never as nan or inf.
TEST(TablePrinter, JsonWritesOddValuesAsValidJson)
{
    struct Case {
        const char* column;
        QVariant value;
        QJsonValue expected;
    };
    // Each case is one column, and its name is also the expected key. 9007199254740993 is 2^53+1,
    // which a double cannot hold exactly, so the printed digits are checked separately below.
    const QList<Case> cases = {
        {"nan", std::numeric_limits<double>::quiet_NaN(), QJsonValue::Null},
        {"plus_inf", std::numeric_limits<double>::infinity(), QJsonValue::Null},
        {"minus_inf", -std::numeric_limits<double>::infinity(), QJsonValue::Null},
        {"null", QVariant(), QJsonValue::Null},
        {"typed_null", QVariant(QMetaType::fromType<double>()), QJsonValue::Null},
        {"tenth", 0.1, 0.1},
        {"huge", 1e300, 1e300},
        {"big_integer", qint64(9007199254740993), qint64(9007199254740993)},
        {"unsigned", quint64(18446744073709551615ULL), 18446744073709551615.0},
        {"flag", true, true},
        {"text", QStringLiteral("say \"hi\"\\ \t\n\x07 č €"),
         QStringLiteral("say \"hi\"\\ \t\n\x07 č €")},
        {"number_as_text", QStringLiteral("nan"), QStringLiteral("nan")},
        {"bytes", QByteArray("\x00\xff", 2), QStringLiteral("AP8=")},
        {"day", QDate(2024, 2, 29), QStringLiteral("2024-02-29")},
    };
    QStringList columns;
    std::vector<QVariant> row;
    for (const Case& c : cases) {
        // Column names are passed in upper case, while the keys are expected in lower case.
        columns << QString::fromLatin1(c.column).toUpper();
        row.push_back(c.value);
    }
    // Two identical rows make the output hold a separator between objects; the second object is
    // the one checked.
    const QString text = printed(columns, {row, row});

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << qPrintable(error.errorString()) << "\n"
                                                     << qPrintable(text);
    ASSERT_EQ(document.array().size(), 2);
    const QJsonObject object = document.array().at(1).toObject();
    for (const Case& c : cases)
        EXPECT_EQ(object.value(QLatin1String(c.column)), c.expected) << c.column;
    // Catches not-finite numbers written as bare tokens, which parsers reject.
    EXPECT_FALSE(text.contains(QLatin1String(":nan"))) << qPrintable(text);
    EXPECT_FALSE(text.contains(QLatin1String("inf,"))) << qPrintable(text);
    // Keys keep the column order, in lower case.
    EXPECT_LT(text.indexOf(QLatin1String("\"plus_inf\"")), text.indexOf(QLatin1String("\"null\"")));
    EXPECT_TRUE(text.contains(QLatin1String("\"big_integer\":9007199254740993")));
    // The array opens on its own line, and each object follows it.
    EXPECT_TRUE(text.startsWith(QLatin1String("[\n{\"nan\":null,")));
    EXPECT_TRUE(text.endsWith(QLatin1String("}\n]\n")));
}

TEST(TablePrinter, JsonOfNoRowsIsAnEmptyArray)
{
    // No rows still give a valid, empty array.
    EXPECT_EQ(printed({QStringLiteral("a")}, {}), QStringLiteral("[]\n"));
}

// A listing takes integers and texts as the backend stores them and every other value through
// its value: the lines must be those the values give, escapes and all, on both backends.
class TablePrinterFields : public testsupport::BothBackends
{
};

TEST_P(TablePrinterFields, StoredFieldsPrintAsTheirValues)
{
    connection->execute(QStringLiteral("CREATE TABLE t (k INTEGER, big BIGINT, name VARCHAR(200), "
                                       "share DOUBLE PRECISION, missing VARCHAR(10))"));
    // Holds a tab, a newline, a backslash, the control characters 7, 13 and 0x1f, quotes, the SQL
    // wildcard characters and non-ASCII letters.
    const QString odd = QStringLiteral("tab\tline\nback\\slash ") + QChar(7) +
                        QStringLiteral(" ČSN 41 1373 \"'%_ € ") + QChar(13) + QChar(0x1f);
    connection->execute(QStringLiteral("INSERT INTO t VALUES (?, ?, ?, ?, NULL)"),
                        {-7, qint64(9007199254740993), odd, 0.1});
    connection->execute(QStringLiteral("INSERT INTO t VALUES (0, NULL, '', 1e300, 'x')"));
    const QString select = QStringLiteral("SELECT * FROM t ORDER BY k");

    QString byFields;
    QTextStream fieldsOut(&byFields);
    // printRows reads straight from the connection and returns the number of rows it printed: 2
    // here.
    EXPECT_EQ(cli::printRows(*connection, select, fieldsOut, cli::OutputFormat::Tsv), 2);

    QString byValues;
    QTextStream valuesOut(&byValues);
    std::optional<cli::TablePrinter> printer;
    // The printer is built only in the column callback, once the names are known, hence the
    // optional; finish() afterwards assumes that callback ran.
    connection->forEachRow(
        select,
        [&](const QStringList& columns) {
            printer.emplace(valuesOut, cli::OutputFormat::Tsv, columns);
        },
        [&](const db::Connection::Row& row) { printer->row(row); });
    printer->finish();

    EXPECT_EQ(byFields, byValues);
    const QStringList lines = byFields.split(QLatin1Char('\n'));
    // Four pieces: the heading, two rows, and the empty piece after the trailing newline.
    ASSERT_EQ(lines.size(), 4) << qPrintable(byFields);
    EXPECT_EQ(lines[0], QStringLiteral("k\tbig\tname\tshare\tmissing"));
    EXPECT_EQ(lines[1], QStringLiteral("-7\t9007199254740993\ttab\\tline\\nback\\\\slash \\x07 ČSN "
                                       "41 1373 \"'%_ € \\r\\x1f\t0.1\t"));
    // NULL and the empty string both print as nothing, and 1e300 prints as 1e+300.
    EXPECT_EQ(lines[2], QStringLiteral("0\t\t\t1e+300\tx"));
}

BREX_INSTANTIATE_BOTH_BACKENDS(TablePrinterFields);

} // namespace
