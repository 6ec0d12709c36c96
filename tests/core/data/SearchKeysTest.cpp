/*
 * Checks the search-key layer. searchKey folds a typed designation to upper case, and standardKeys
 * splits a grade's encoded standards into a full key and a number-only key. indexRangeOf and
 * caseInsensitiveRangeOf turn a condition built by designationCondition or standardCondition into
 * an extra SQL clause that narrows reading to an index range. The string tests fix the exact SQL
 * for each backend. The demo-data tests run each condition with and without that clause and
 * require the same keys, so the clause may only narrow reading and never change results. The last
 * test checks that GradeWriter stores the folded keys these ranges are compared against.
 */
#include "data/SearchKeys.h"
#include "core/results/DemoData.h"
#include "data/DataSchema.h"
#include "data/GradeQueries.h"
#include "demo/GradeWriter.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <set>

namespace
{

// QChar(7) and QChar(8) are separators in the encoded standards. K comes before each standard and
// N between its kind and its number; N stays in the full keys, while K only separates the
// standards.
const QChar K(7);
const QChar N(8);

TEST(SearchKeys, FoldEveryLetterCzechIncludedIntoCapitals)
{
    // Folding upper-cases Czech letters and keeps '.', the quote, '%' and '_'. "Straße" becomes
    // "STRASSE", so a key can be longer than its text, and the empty text stays empty.
    const struct {
        const char* text;
        const char* key;
    } cases[] = {
        {"čsn", "ČSN"},
        {"ČSN", "ČSN"},
        {"x5crni1810", "X5CRNI1810"},
        {"č.0361", "Č.0361"},
        {"žluťoučký", "ŽLUŤOUČKÝ"},
        {"O'Neil%_1", "O'NEIL%_1"},
        {"Straße", "STRASSE"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(data::searchKey(QString::fromUtf8(c.text)), QString::fromUtf8(c.key)) << c.text;
}

TEST(SearchKeys, EveryStandardOfAGradeGetsItsKeys)
{
    using data::StandardKey;
    // Each standard yields a pair: the full key with the kind upper-cased and N kept, and the
    // number key that follows N. The closing '|' of each number stays in both keys.
    EXPECT_EQ(data::standardKeys(K + QStringLiteral("ÖNORM") + N + QStringLiteral("EN10088-3|") +
                                 K + QStringLiteral("en") + N + QStringLiteral("10088-3|")),
              (QList<StandardKey>{{QStringLiteral("ÖNORM") + N + QStringLiteral("EN10088-3|"),
                                   QStringLiteral("EN10088-3|")},
                                  {QStringLiteral("EN") + N + QStringLiteral("10088-3|"),
                                   QStringLiteral("10088-3|")}}));
    // A standard without a kind, and one without a number.
    EXPECT_EQ(
        data::standardKeys(QString(K) + N + QStringLiteral("412010|") + K + QStringLiteral("čsn|")),
        (QList<StandardKey>{{QString(N) + QStringLiteral("412010|"), QStringLiteral("412010|")},
                            {QStringLiteral("ČSN|"), QString()}}));
    // No encoded standards give no keys.
    EXPECT_TRUE(data::standardKeys(QString()).isEmpty());
}

// The range a condition is narrowed to: the fixed beginning of its pattern as a key.
TEST(SearchKeys, ConditionsWithAFixedBeginningGetAnIndexRange)
{
    // Builds the condition as a search does, then asks for its range; Kept dots and SQLite are the
    // defaults most cases use.
    const auto designation = [](const char* typed, data::SpanishDots dots = data::SpanishDots::Kept,
                                db::Backend backend = db::Backend::Sqlite) {
        return data::indexRangeOf(data::designationCondition(QString::fromUtf8(typed), dots),
                                  backend);
    };
    const auto standard = [](const char* kind, const char* number,
                             db::Backend backend = db::Backend::Sqlite) {
        return data::indexRangeOf(
            data::standardCondition(QString::fromUtf8(kind), QString::fromUtf8(number)), backend);
    };
    // Expected form of a standard range: a subquery over vse_normy on one key column, norma_s when
    // the kind is fixed and cislo_s when only the number is.
    const auto keys = [](const QString& column, const QString& from, const QString& to) {
        return QStringLiteral("vse.key_int IN (SELECT key_int FROM vse_normy WHERE %1 >= '%2' "
                              "AND %1 < '%3')")
            .arg(column, from, to);
    };
    // The upper bound is the fixed beginning with its last character raised by one. 'X5CRNI' gives
    // 'X5CRNJ', so the half-open range holds exactly the keys that start with the beginning.
    EXPECT_EQ(designation("X5CrNi*"),
              QStringLiteral("vse.znac_s >= 'X5CRNI' AND vse.znac_s < 'X5CRNJ'"));
    // A pattern without a wildcard is folded whole, with the space and hyphen dropped, and ranges
    // over that whole key; its last '0' is raised to '1'.
    EXPECT_EQ(designation("x5crni 18-10"),
              QStringLiteral("vse.znac_s >= 'X5CRNI1810' AND vse.znac_s < 'X5CRNI1811'"));
    // '.' raised by one is '/', so 'Č.' to 'Č/' covers every key that starts with 'Č.'.
    EXPECT_EQ(designation("č.*"), QStringLiteral("vse.znac_s >= 'Č.' AND vse.znac_s < 'Č/'"));
    // The quote is doubled inside both literals; the raised character is the last letter, 'L' to
    // 'M'.
    EXPECT_EQ(designation("O'Neil*"),
              QStringLiteral("vse.znac_s >= 'O''NEIL' AND vse.znac_s < 'O''NEIM'"));
    // "%" and "_" typed are searched as themselves, so they belong to the fixed beginning.
    EXPECT_EQ(designation("50%N_*"),
              QStringLiteral("vse.znac_s >= '50%N_' AND vse.znac_s < '50%N`'"));
    // Dropped Spanish dots remove '.' before folding, so 'F.1140' ranges over 'F1140'.
    EXPECT_EQ(designation("F.1140", data::SpanishDots::Dropped),
              QStringLiteral("vse.znac_s >= 'F1140' AND vse.znac_s < 'F1141'"));
    // Without a fixed beginning, the runs of three or more fixed characters select through the
    // trigram index; shorter runs select nothing and are left to the condition.
    EXPECT_EQ(designation("*CrNi*"),
              QStringLiteral("vse.key_int IN (SELECT rowid FROM vse_znac_tri WHERE vse_znac_tri "
                             "MATCH '\"CRNI\"')"));
    // On Postgres the long runs become one LIKE pattern in typed order. '18' is too short and is
    // left out.
    EXPECT_EQ(designation("*crni*18*", data::SpanishDots::Kept, db::Backend::Postgres),
              QStringLiteral("vse.znac_s LIKE '%CRNI%'"));
    // 'Mo' is too short, so only the run with the quote remains, with the quote doubled.
    EXPECT_EQ(designation("*O'Neil*Mo*", data::SpanishDots::Kept, db::Backend::Postgres),
              QStringLiteral("vse.znac_s LIKE '%O''NEIL%'"));
    // Typed '%' and '_' are escaped with a backslash in the LIKE pattern so they match only
    // themselves, and two long runs are joined by '%'.
    EXPECT_EQ(designation("*50%N*abc_d*", data::SpanishDots::Kept, db::Backend::Postgres),
              QStringLiteral("vse.znac_s LIKE '%50\\%N%ABC\\_D%'"));
    // On SQLite each long run is a quoted phrase of the trigram MATCH, and the phrases are joined
    // by AND.
    EXPECT_EQ(designation("*O'Neil*abc*"),
              QStringLiteral("vse.key_int IN (SELECT rowid FROM vse_znac_tri WHERE vse_znac_tri "
                             "MATCH '\"O''NEIL\" AND \"ABC\"')"));
    // Both runs have two characters, so no range is given and the condition is read alone.
    EXPECT_EQ(designation("*Cr*Ni*"), QString());
    // indexRangeOf also reads a hand-written LIKE condition; a double quote inside the run is
    // doubled within the MATCH phrase.
    EXPECT_EQ(data::indexRangeOf(QStringLiteral("(znac LIKE '%A\"BC%')"), db::Backend::Sqlite),
              QStringLiteral("vse.key_int IN (SELECT rowid FROM vse_znac_tri WHERE vse_znac_tri "
                             "MATCH '\"A\"\"BC\"')"));

    // A fixed kind and number range over norma_s from kind+N+number+'|' up to the same key with
    // '|' raised to '}'. Because '|' closes the number, a search for '17440' does not also take
    // '174401'.
    EXPECT_EQ(standard("DIN", "17440"),
              keys(QStringLiteral("norma_s"), QStringLiteral("DIN") + N + QStringLiteral("17440|"),
                   QStringLiteral("DIN") + N + QStringLiteral("17440}")));
    // The server is given the keys as an array, which it looks up by key.
    EXPECT_EQ(standard("DIN", "17440", db::Backend::Postgres),
              QStringLiteral("vse.key_int = ANY(ARRAY(SELECT key_int FROM vse_normy WHERE norma_s "
                             ">= 'DIN") +
                  N + QStringLiteral("17440|' AND norma_s < 'DIN") + N +
                  QStringLiteral("17440}'))"));
    // An empty number ranges over the kind plus N; N raised by one gives QChar(9).
    EXPECT_EQ(standard("čsn", ""), keys(QStringLiteral("norma_s"), QStringLiteral("ČSN") + N,
                                        QStringLiteral("ČSN") + QChar(9)));
    // A wildcard in the kind ends the range there; a kind that is all wildcard leaves the
    // number to choose.
    EXPECT_EQ(standard("ČS**", "41 1373"),
              keys(QStringLiteral("norma_s"), QStringLiteral("ČS"), QStringLiteral("ČT")));
    // With an all-wildcard kind, the number's fixed beginning ranges over cislo_s, here '174' to
    // '175'.
    EXPECT_EQ(standard("*", "174*"),
              keys(QStringLiteral("cislo_s"), QStringLiteral("174"), QStringLiteral("175")));
    // An empty kind with a full number ranges over cislo_s, using the '|' end marker as in the
    // kind case.
    EXPECT_EQ(standard("", "17440"),
              keys(QStringLiteral("cislo_s"), QStringLiteral("17440|"), QStringLiteral("17440}")));
    // No kind and a number starting with a wildcard leave nothing fixed, so there is no range.
    EXPECT_EQ(standard("", "*440"), QString());
    // A condition not built by these builders gets no range.
    EXPECT_EQ(data::indexRangeOf(QStringLiteral("zeme <> 'AUS'"), db::Backend::Sqlite), QString());
}

TEST(SearchKeys, FiltersByDesignationGetACaseInsensitiveRangeOfPlainBeginnings)
{
    // Ranges over the raw znac column with lower-cased bounds, using each backend's
    // case-insensitive comparison: a citext cast on Postgres and COLLATE NOCASE on SQLite.
    const auto range = [](const char* typed, db::Backend backend) {
        return data::caseInsensitiveRangeOf(data::designationCondition(QString::fromUtf8(typed)),
                                            backend);
    };
    EXPECT_EQ(range("X5CrNi*", db::Backend::Postgres),
              QStringLiteral("znac::citext >= 'x5crni' AND znac::citext < 'x5crnj'"));
    EXPECT_EQ(range("O'Neil*", db::Backend::Sqlite),
              QStringLiteral("znac COLLATE NOCASE >= 'o''neil' AND znac COLLATE NOCASE < "
                             "'o''neim'"));
    // No range: a Czech letter (folded differently by the servers), a leading wildcard, a
    // beginning whose next character would fold below it, another condition.
    EXPECT_EQ(range("Č.*", db::Backend::Postgres), QString());
    EXPECT_EQ(range("*CrNi", db::Backend::Sqlite), QString());
    EXPECT_EQ(range("X@*", db::Backend::Sqlite), QString());
    EXPECT_EQ(data::caseInsensitiveRangeOf(
                  data::standardCondition(QStringLiteral("DIN"), QString()), db::Backend::Sqlite),
              QString());
}

// Runs against the demo grade database on each backend, and is skipped when the demo server is
// unavailable.
class SearchKeysOnDemoDataTest : public ::testing::TestWithParam<db::Backend>
{
protected:
    void SetUp() override
    {
        resultstest::DemoServer& demo = resultstest::demoServer(GetParam());
        if (!demo.unavailableReason().isEmpty())
            GTEST_SKIP() << demo.unavailableReason().toStdString();
        connection = demo.connect(QStringLiteral("BREX32_Z"));
    }
    // Collects the first column of each row as an int. The set makes the comparison ignore row
    // order and duplicate rows.
    std::set<int> keysOf(const QString& statement)
    {
        std::set<int> keys;
        for (const auto& row : connection->rows(statement))
            keys.insert(row.front().toInt());
        return keys;
    }
    std::unique_ptr<db::Connection> connection;
};

// The index range only spares reading: every search finds what its condition alone finds.
TEST_P(SearchKeysOnDemoDataTest, SearchesFindWhatTheirConditionsAloneFind)
{
    const auto spanish = data::SpanishDots::Dropped;
    struct Case {
        QString condition;
        bool findsSome;
    };
    const auto designation = [](const char* typed,
                                data::SpanishDots dots = data::SpanishDots::Kept) {
        return data::designationCondition(QString::fromUtf8(typed), dots);
    };
    const auto standard = [](const char* kind, const char* number) {
        return data::standardCondition(QString::fromUtf8(kind), QString::fromUtf8(number));
    };
    // findsSome records whether the demo data holds a match. The patterns with a quote, '%', '_'
    // or a double quote find nothing there, but must still run and agree.
    const Case cases[] = {
        {designation("X5CrNi*"), true},      {designation("x5crni 18-10"), true},
        {designation("11 37*"), true},       {designation("č.*"), true},
        {designation("Č.0361"), true},       {designation("F.1140", spanish), true},
        {designation("f.*", spanish), true}, {designation("c*"), true},
        {designation("O'*"), false},         {designation("50%*"), false},
        {designation("_*"), false},          {designation("*CrNi*"), true},
        {designation("S235*"), true},        {designation("*crni*18*"), true},
        {designation("*Mo*V*"), true},       {designation("*.036*"), true},
        {designation("*O'Ne*"), false},      {designation("*50%N*"), false},
        {designation("*i%_\"*"), false},     {standard("DIN", "17440"), true},
        {standard("din", ""), true},         {standard("", "10088-3"), true},
        {standard("EN", "10088*"), true},    {standard("čsn", "41 13*"), true},
        {standard("ČS**", ""), true},        {standard("une", "36011"), true},
        {standard("JUS", "C.B0.500"), true}, {standard("*", "100*"), true},
        {standard("D'N", "17%40_"), false},
    };
    for (const Case& c : cases) {
        // Reference keys: what the condition alone finds in vse.
        const std::set<int> alone =
            keysOf(QStringLiteral("SELECT key_int FROM vse WHERE ") + c.condition);
        // gradeSearchQuery, called with empty second and third arguments, wraps the condition with
        // its index range; its keys must equal the reference.
        EXPECT_EQ(
            keysOf(QStringLiteral("SELECT key_int FROM (%1) q")
                       .arg(data::gradeSearchQuery(GetParam(), QString(), QString(), c.condition))),
            alone)
            << c.condition.toStdString();
        // Rules out both sides agreeing only because neither finds anything.
        EXPECT_EQ(!alone.empty(), c.findsSome) << c.condition.toStdString();
    }
}

// A window's filter adds the range to its condition, on the grades themselves and on a working
// table copied from them (which the embedded store gives no case-insensitive columns).
TEST_P(SearchKeysOnDemoDataTest, FiltersFindWhatTheirConditionsAloneFind)
{
    // Every pattern here has a plain beginning, so a case-insensitive range must exist for each.
    const char* const typed[] = {"X5CrNi*", "x5crni 18-10", "11 37*", "S235*", "c*", "F1*",
                                 "1.4*",    "O'*",          "50%*",   "_*",    "Z*"};
    // The copy holds only the columns these conditions read.
    connection->execute(QStringLiteral("CREATE TABLE filtered_copy AS SELECT zeme, znac, key_int "
                                       "FROM vse"));
    for (const char* source : {"vse", "filtered_copy"}) {
        for (const char* t : typed) {
            const QString condition = data::designationCondition(QString::fromUtf8(t));
            const QString range = data::caseInsensitiveRangeOf(condition, GetParam());
            ASSERT_FALSE(range.isEmpty()) << t;
            const QString all =
                QStringLiteral("SELECT key_int FROM %1 WHERE %2").arg(QLatin1String(source));
            // The range is ANDed to the condition, and adding it must not lose a key that the
            // condition alone finds.
            EXPECT_EQ(keysOf(all.arg(condition + QStringLiteral(" AND ") + range)),
                      keysOf(all.arg(condition)))
                << source << ": " << t;
        }
    }
    connection->execute(QStringLiteral("DROP TABLE filtered_copy"));
}

BREX_INSTANTIATE_BOTH_BACKENDS(SearchKeysOnDemoDataTest);

// The builders store the keys with the grades, numbers in the search form norma_hl has them in.
class SearchKeysStoredTest : public testsupport::BothBackends
{
};

TEST_P(SearchKeysStoredTest, GradeWriterStoresFoldedKeys)
{
    // The data tables must exist before the writer adds grades.
    data::createDataTables(*connection, data::DatabaseKind::Ferrous);
    demo::GradeWriter grades(*connection, data::DatabaseKind::Ferrous);
    grades.add({1, QStringLiteral("SRB"), QStringLiteral("jus"), QStringLiteral("c.b0.500"),
                QStringLiteral("č.0361"), QString(), QString(), 0, QString()});
    grades.add({2, QStringLiteral("AUT"), QStringLiteral("ÖNORM"), QStringLiteral("EN 10088-3"),
                QStringLiteral("x5crni18-10"), QString(), QString(), 0, QString()});
    // Stored keys are read only after finish().
    grades.finish();
    // znac_s holds the searchKey folding of each designation: 'x5crni18-10' loses its hyphen, and
    // 'č.0361' keeps its dot.
    EXPECT_EQ(connection->rows(QStringLiteral("SELECT key_int, znac_s FROM vse ORDER BY key_int")),
              (std::vector<db::Connection::Row>{{1, QStringLiteral("Č.0361")},
                                                {2, QStringLiteral("X5CRNI1810")}}));
    // Spaces and hyphens leave the stored numbers, so 'EN 10088-3' becomes 'EN100883|', while dots
    // stay in 'C.B0.500|'. The single standard written for grade 2 yields two rows: one under kind
    // ÖNORM, and one under EN taken from the start of the number.
    EXPECT_EQ(
        connection->rows(QStringLiteral(
            "SELECT key_int, norma_s, cislo_s FROM vse_normy ORDER BY key_int, norma_s")),
        (std::vector<db::Connection::Row>{
            {1, QStringLiteral("JUS") + N + QStringLiteral("C.B0.500|"),
             QStringLiteral("C.B0.500|")},
            {2, QStringLiteral("EN") + N + QStringLiteral("100883|"), QStringLiteral("100883|")},
            {2, QStringLiteral("ÖNORM") + N + QStringLiteral("EN100883|"),
             QStringLiteral("EN100883|")}}));
}

BREX_INSTANTIATE_BOTH_BACKENDS(SearchKeysStoredTest);

} // namespace
