/*
 * Drives the search, grades and countries commands on the demonstration databases of both backends
 * and checks their TSV and JSON output. Expected sets and counts come from the same facts the
 * databases were built from, loaded once by ferrousFacts, so the tests follow the data instead of
 * fixed numbers. The column helper picks one column's values by its header name, so checks do not
 * depend on column positions. The tests cover sorting, filters by country and standard, how typed
 * designations are matched, quotes and wildcards taken as text, the choice of language and how
 * control characters are escaped.
 */
#include "CliTestSupport.h"
#include "DemoCommand.h"

#include "data/SearchForms.h"
#include "demo/DemoFacts.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

using clitest::CliRun;

namespace
{

// The commands read the demonstration databases; expectations come from the facts they were
// built from.
class BrowseCommandsTest : public testsupport::BothBackends
{
protected:
    CliRun run(const QStringList& arguments)
    {
        return clitest::runCli(clitest::demoServer(GetParam()), arguments);
    }

    // Values of one column of a TSV result, the header left out.
    static QStringList column(const CliRun& result, const QString& name)
    {
        const QList<QStringList> rows = result.table();
        QStringList values;
        // With no output at all there is no header to look up, so the result is an empty list.
        if (rows.isEmpty())
            return values;
        // If the name is not in the header, indexOf gives −1 and value(−1) yields an empty string.
        // A misspelt column therefore becomes a list of empty strings rather than a crash.
        const qsizetype at = rows.front().indexOf(name);
        for (qsizetype i = 1; i < rows.size(); ++i)
            values << rows[i].value(at);
        return values;
    }

    static const demo::DatabaseFacts& ferrousFacts()
    {
        // The function-local static loads the facts from disk once and shares them with every test
        // and both backends.
        static const demo::DatabaseFacts facts =
            demo::loadDatabaseFacts(cli::DemoCommand::factsFolder(), data::DatabaseKind::Ferrous);
        return facts;
    }
};

TEST_P(BrowseCommandsTest, DesignationPatternFindsTheGradesOfEveryCountryThatHasOne)
{
    const CliRun result =
        run({QStringLiteral("search"), QStringLiteral("designation"), QStringLiteral("X5CrNi*")});
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty());
    // The expected countries are those with a designation that, normalised like the search input,
    // starts with X5CrNi. The search must return exactly this set of countries.
    QSet<QString> expected;
    for (const demo::GradeFact& g : ferrousFacts().grades)
        if (data::NormalizeDesignation(g.designation)
                .startsWith(QLatin1String("X5CrNi"), Qt::CaseInsensitive))
            expected.insert(g.country);
    // Stops the test from passing with nothing to check if the facts ever hold too few countries.
    ASSERT_GE(expected.size(), 5);
    const QStringList countries = column(result, QStringLiteral("zeme"));
    EXPECT_EQ(QSet<QString>(countries.begin(), countries.end()), expected);
    for (const QString& znac : column(result, QStringLiteral("znac")))
        EXPECT_TRUE(znac.startsWith(QLatin1String("X5CrNi"), Qt::CaseInsensitive))
            << qPrintable(znac);
    // Ordered by country, then key.
    QStringList sorted = countries;
    // Only the country order is checked here; the key order within a country is checked in the
    // grade table test.
    std::stable_sort(sorted.begin(), sorted.end());
    EXPECT_EQ(countries, sorted);
}

TEST_P(BrowseCommandsTest, DesignationTypedWithOrWithoutBlanksAndDashes)
{
    // All four spellings must be matched without their blanks and dashes, and each must find the
    // single CZE grade stored as "11 373".
    for (const char* typed : {"11 373", "11373", "11-373", " 11 373 "}) {
        const CliRun result =
            run({QStringLiteral("search"), QStringLiteral("designation"), QString::fromUtf8(typed),
                 QStringLiteral("--countries"), QStringLiteral("CZE")});
        ASSERT_EQ(result.status, 0) << typed;
        EXPECT_EQ(column(result, QStringLiteral("znacka")), QStringList{QStringLiteral("11 373")})
            << typed;
        EXPECT_EQ(column(result, QStringLiteral("norma")),
                  QStringList{QStringLiteral("ČSN 41 1373")})
            << typed;
    }
}

// The Spanish F and C series are searched without their dots whenever Spain is searched.
TEST_P(BrowseCommandsTest, SpanishDesignationWithDotsIsFoundWheneverSpainIsSearched)
{
    // F.1140 is found for ESP, for ESP among others and for all; CZE,DEU leaves Spain out and must
    // find nothing.
    const struct {
        const char* countries;
        QStringList expected;
    } cases[] = {
        {"ESP", {QStringLiteral("F.1140")}},
        {"CZE,ESP", {QStringLiteral("F.1140")}},
        {"all", {QStringLiteral("F.1140")}},
        {"CZE,DEU", {}},
    };
    for (const auto& c : cases) {
        const CliRun result =
            run({QStringLiteral("search"), QStringLiteral("designation"), QStringLiteral("F.1140"),
                 QStringLiteral("--countries"), QString::fromUtf8(c.countries)});
        ASSERT_EQ(result.status, 0) << c.countries << result.err.toStdString();
        EXPECT_EQ(column(result, QStringLiteral("znacka")), c.expected) << c.countries;
    }
}

TEST_P(BrowseCommandsTest, TypedWildcardsAndQuotesAreSearchedAsText)
{
    // Each input would change a LIKE pattern or an SQL statement if pasted in: % and _ are LIKE
    // wildcards and the quote ends a literal. Taken as text, "_5CrNi18-10" must not match
    // X5CrNi18-10.
    for (const char* typed : {"O'Brien", "%", "_5CrNi18-10", "'; DROP TABLE vse; --"}) {
        const CliRun result = run(
            {QStringLiteral("search"), QStringLiteral("designation"), QString::fromUtf8(typed)});
        EXPECT_EQ(result.status, 0) << typed;
        EXPECT_EQ(result.outLines().size(), 1) << typed; // the header only
        // No error: at most the nearest designations that exist, offered for what found nothing.
        EXPECT_TRUE(result.err.isEmpty() ||
                    result.err.startsWith(QStringLiteral("Nothing found for \"%1\". Did you mean:")
                                              .arg(QString::fromUtf8(typed))))
            << typed << result.err.toStdString();
    }
    // A quote inside the --kind filter must likewise find nothing.
    EXPECT_EQ(run({QStringLiteral("search"), QStringLiteral("standard"), QStringLiteral("--kind"),
                   QStringLiteral("D'N")})
                  .outLines()
                  .size(),
              1);
    EXPECT_GT(run({QStringLiteral("grades")}).outLines().size(), 500); // the data are still there
}

TEST_P(BrowseCommandsTest, StandardSearchByKindNumberOrBoth)
{
    // Counts the DIN 17440 grades in the facts. Filtering by both kind and number must return
    // exactly that many rows, each labelled "DIN 17440".
    int expected = 0;
    for (const demo::GradeFact& g : ferrousFacts().grades)
        expected +=
            g.standardKind == QLatin1String("DIN") && g.standardNumber == QLatin1String("17440")
                ? 1
                : 0;
    ASSERT_GT(expected, 3);
    const CliRun both =
        run({QStringLiteral("search"), QStringLiteral("standard"), QStringLiteral("--kind"),
             QStringLiteral("DIN"), QStringLiteral("--number"), QStringLiteral("17440")});
    ASSERT_EQ(both.status, 0);
    EXPECT_EQ(column(both, QStringLiteral("norma")),
              QStringList(expected, QStringLiteral("DIN 17440")));
    const CliRun numberOnly = run({QStringLiteral("search"), QStringLiteral("standard"),
                                   QStringLiteral("--number"), QStringLiteral("17440")});
    // The number alone must give the identical output, which holds only while no other kind in the
    // data uses 17440.
    EXPECT_EQ(numberOnly.outLines(), both.outLines());

    const CliRun kindOnly =
        run({QStringLiteral("search"), QStringLiteral("standard"), QStringLiteral("--kind"),
             QStringLiteral("čsn"), QStringLiteral("--countries"), QStringLiteral("all")});
    const QStringList countries = column(kindOnly, QStringLiteral("zeme"));
    EXPECT_GT(countries.size(), 30);
    EXPECT_EQ(countries.count(QStringLiteral("CZE")), countries.size());
}

TEST_P(BrowseCommandsTest, GradeTableOfChosenCountriesInTheirCountsAndOrder)
{
    const CliRun result =
        run({QStringLiteral("grades"), QStringLiteral("--countries"), QStringLiteral("deu,CZE")});
    ASSERT_EQ(result.status, 0);
    EXPECT_EQ(
        result.table().value(0),
        QString("zeme,norma,norma_hl,znacka,znac,key_int,cislo_int,poznamka,vyznam").split(','));
    const QStringList countries = column(result, QStringLiteral("zeme"));
    EXPECT_EQ(countries.count(QStringLiteral("CZE")) + countries.count(QStringLiteral("DEU")),
              countries.size());
    QStringList order;
    const QStringList keys = column(result, QStringLiteral("key_int"));
    // Keys are padded with zeros to six digits so that sorting the strings sorts by country and
    // then by number. For example "CZE 000042" comes before "CZE 000137", whereas unpadded "42"
    // would sort after "137".
    for (int i = 0; i < countries.size(); ++i)
        order << QStringLiteral("%1 %2")
                     .arg(countries[i])
                     .arg(keys[i].toInt(), 6, 10, QLatin1Char('0'));
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(order, sorted);

    // The same counts as the country list says.
    const CliRun list = run({QStringLiteral("countries")});
    const QList<QStringList> rows = list.table();
    int listed = 0;
    for (const QStringList& row : rows)
        if (row.value(0) == QLatin1String("CZE") || row.value(0) == QLatin1String("DEU"))
            listed += row.value(3).toInt();
    EXPECT_EQ(listed, countries.size());
}

TEST_P(BrowseCommandsTest, NonFerrousGradeTableInEnglish)
{
    const CliRun result =
        run({QStringLiteral("--db"), QStringLiteral("NZ"), QStringLiteral("--lang"),
             QStringLiteral("en"), QStringLiteral("grades"), QStringLiteral("--countries"),
             QStringLiteral("DAN")});
    ASSERT_EQ(result.status, 0);
    // From index 7 on, the non-ferrous English header has aj_poznamka and aj_vyznam where the
    // ferrous header has poznamka and vyznam.
    EXPECT_EQ(result.table().value(0).mid(7),
              (QStringList{QStringLiteral("aj_poznamka"), QStringLiteral("aj_vyznam")}));
    const QStringList materials = column(result, QStringLiteral("aj_vyznam"));
    ASSERT_FALSE(materials.isEmpty());
    for (const QString& m : materials)
        EXPECT_TRUE(m.contains(QLatin1String(", (")) && m.endsWith(QLatin1String(") ")))
            << qPrintable(m);
}

TEST_P(BrowseCommandsTest, CountriesInTheLanguageChosen)
{
    // Returns an empty string for a code that is not listed, so a missing country fails the name
    // comparison instead of stopping the test.
    const auto nameOf = [](const CliRun& result, const char* code) {
        for (const QStringList& row : result.table())
            if (row.value(0) == QLatin1String(code))
                return row.value(1);
        return QString();
    };
    const CliRun english =
        run({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("countries")});
    const CliRun czech = run({QStringLiteral("countries")});
    ASSERT_EQ(english.status, 0);
    // One header line plus 29 countries in the ferrous database; the NZ database has 25.
    EXPECT_EQ(english.outLines().size(), 1 + 29);
    EXPECT_EQ(nameOf(english, "DEU"), QStringLiteral("Germany"));
    EXPECT_EQ(nameOf(czech, "DEU"), QStringLiteral("Německo"));
    for (const QStringList& row : english.table())
        if (row.value(0) == QLatin1String("USA")) {
            EXPECT_EQ(row.value(2), QStringLiteral("AISI, ASTM, UNS"));
        }
    const CliRun nonFerrous =
        run({QStringLiteral("--db"), QStringLiteral("NZ"), QStringLiteral("countries")});
    EXPECT_EQ(nonFerrous.outLines().size(), 1 + 25);
    EXPECT_FALSE(nameOf(nonFerrous, "DAN").isEmpty());
}

TEST_P(BrowseCommandsTest, JsonHoldsTheSameRowsAsTsv)
{
    const QStringList search = {QStringLiteral("search"), QStringLiteral("standard"),
                                QStringLiteral("--kind"), QStringLiteral("EN")};
    const CliRun tsv = run(search);
    const CliRun json =
        run(QStringList{QStringLiteral("--format"), QStringLiteral("json")} + search);
    ASSERT_EQ(json.status, 0);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.out.toUtf8(), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    const QJsonArray rows = document.array();
    // JSON rows are paired with TSV rows by position through key_int, so both formats must keep
    // the same order.
    const QStringList keys = column(tsv, QStringLiteral("key_int"));
    ASSERT_EQ(rows.size(), keys.size());
    ASSERT_GT(rows.size(), 10);
    for (int i = 0; i < rows.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        EXPECT_EQ(row.value(QStringLiteral("key_int")).toInt(), keys[i].toInt());
        // The control characters of the stored standard survive the JSON escape.
        EXPECT_TRUE(row.value(QStringLiteral("norma_hl")).toString().startsWith(QChar(7)));
    }
    // In TSV they are escaped: every line has as many fields as the header, and no control
    // character is left.
    const QList<QStringList> table = tsv.table();
    for (const QStringList& row : table)
        EXPECT_EQ(row.size(), table.front().size());
    EXPECT_FALSE(tsv.out.contains(QChar(7)));
    // QChar(7) is the BEL control character; TSV writes it as the four characters \x07.
    EXPECT_TRUE(column(tsv, QStringLiteral("norma_hl")).front().startsWith(QLatin1String("\\x07")));
}

// Makes one instance of every test above for each backend.
BREX_INSTANTIATE_BOTH_BACKENDS(BrowseCommandsTest);

} // namespace
