/*
 * Builds the demonstration databases from the facts folder with DemoBuilder on each backend and
 * checks what lands in them. The checks cover grade and composition counts, normalised
 * designations, per-country counts, shared wer values, the property pages and decoded condition
 * trees of Czech grades, stored diagram pictures and the demonstration note. A renderer that
 * records its requests returns predictable pictures and can be made to throw part-way. Further
 * tests cover refusing to overwrite, replacing on request and keeping the old database when a
 * build fails. A last plain test matches the facts against their SOURCES notes.
 */
#include "demo/DemoBuilder.h"
#include "data/GradeQueries.h"
#include "data/SearchForms.h"
#include "db/Catalog.h"
#include "demo/DatabaseCreator.h"
#include "demo/DemoFacts.h"
#include "demo/DemoNote.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace
{

// Stands in for the painter: a recognisable picture per request.
class RecordingRenderer : public demo::DiagramRenderer
{
public:
    // Records the request before the failure check, so the failing call is counted too; with
    // failAfter = 3 the first three calls return and the fourth throws, as size 4 exceeds 3.
    QByteArray renderJpeg(const demo::DiagramRequest& request) override
    {
        requests.push_back(request);
        if (failAfter >= 0 && static_cast<int>(requests.size()) > failAfter)
            throw std::runtime_error("the painter failed");
        // A fixed prefix, then designation, space and kind: for designation "12 050" and kind
        // "narazprace" these are the bytes a later test reads back from diagramy.
        return QByteArray("\xFF\xD8 picture of ") +
               (request.designation + QLatin1Char(' ') + request.kind).toUtf8();
    }
    std::vector<demo::DiagramRequest> requests;
    // -1 means never throw.
    int failAfter = -1;
};

class DemoBuilderTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // With no server the rest of SetUp is skipped; TearDown checks the same.
        if (!server)
            return;
        // The fixture's connection to BREX32_Z is released and the database dropped, so each test
        // starts with no demo database and build() meets no existing one.
        connection.reset(); // the builder makes its own databases
        server->dropDatabase(QStringLiteral("BREX32_Z"));
    }
    void TearDown() override
    {
        // Drops the two demo names and their _NEW counterparts, whichever a test left behind.
        if (server)
            for (const char* name : {"BREX32_Z", "BREX32_NZ", "BREX32_Z_NEW", "BREX32_NZ_NEW"})
                server->dropDatabase(QString::fromLatin1(name));
        BothBackends::TearDown();
    }

    // Without replace, a build over existing databases throws BuildRefused, as
    // ExistingDatabasesAreReplacedOnlyWhenAsked shows.
    std::vector<demo::BuiltDatabase> build(bool replace = false)
    {
        demo::DemoOptions options;
        options.factsFolder = QStringLiteral(BREX_SOURCE_DIR "/resources/demo");
        options.replace = replace;
        options.renderer = &renderer;
        return demo::DemoBuilder(server->params(), options).build();
    }

    int count(db::Connection& c, const QString& sql, const QVariantList& params = {})
    {
        // The value scalar returns, read as an int; params fill the ? placeholders in order.
        return c.scalar(sql, params).toInt();
    }

    RecordingRenderer renderer;
};

TEST_P(DemoBuilderTest, GradesCarryTheirSearchFormsCompositionsAndSimilarity)
{
    const auto built = build();
    // One entry per database kind.
    ASSERT_EQ(built.size(), 2u);
    const struct {
        const char* name;
        data::DatabaseKind kind;
        int grades;
    } databases[] = {{"BREX32_Z", data::DatabaseKind::Ferrous, 545},
                     {"BREX32_NZ", data::DatabaseKind::NonFerrous, 299}};
    for (const auto& d : databases) {
        SCOPED_TRACE(d.name);
        auto c = server->connect(QString::fromLatin1(d.name));
        EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM vse")), d.grades);
        // Equal to the row count, so no key_int repeats.
        EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(DISTINCT key_int) FROM vse")), d.grades);
        // No composition number between 1 and 27, and every real one is described three times.
        EXPECT_EQ(
            count(*c, QStringLiteral("SELECT COUNT(*) FROM vse WHERE cislo_int BETWEEN 1 AND 27")),
            0);
        // Grades whose composition number exceeds 27 must find a row in each of the three tables;
        // the LEFT JOIN leaves t.cislo_int NULL for any that lacks one.
        for (const char* table : {"ocvse_ch", "chemsloz", "chstisk"})
            EXPECT_EQ(
                count(*c,
                      QStringLiteral(
                          "SELECT COUNT(*) FROM vse LEFT JOIN %1 t ON vse.cislo_int = t.cislo_int "
                          "WHERE vse.cislo_int > 27 AND t.cislo_int IS NULL")
                          .arg(QLatin1String(table))),
                0)
                << table;
        // No composition note may be empty in any of its four columns, and nj_poznamka must also
        // be non-NULL.
        EXPECT_EQ(
            count(*c,
                  QStringLiteral(
                      "SELECT COUNT(*) FROM chemsloz WHERE poznamka = '' OR sk_poznamka = '' OR "
                      "aj_poznamka = '' OR nj_poznamka = '' OR nj_poznamka IS NULL")),
            0);
        // Compositions are shared: fewer numbers than grades that have one.
        EXPECT_LT(count(*c, QStringLiteral(
                                "SELECT COUNT(DISTINCT cislo_int) FROM vse WHERE cislo_int > 0")),
                  count(*c, QStringLiteral("SELECT COUNT(*) FROM vse WHERE cislo_int > 0")));

        for (const auto& row :
             c->rows(QStringLiteral("SELECT zeme, znacka, znac, wer, norma_hl FROM vse"))) {
            const QString country = row[0].toString();
            // znac must be znacka normalised, with dots dropped only for ESP grades.
            EXPECT_EQ(row[2].toString(),
                      data::NormalizeDesignation(row[1], country == QLatin1String("ESP")
                                                             ? data::SpanishDots::Dropped
                                                             : data::SpanishDots::Kept));
            const QString wer = row[3].toString();
            // wer is either empty or ends in character 7.
            EXPECT_TRUE(wer.isEmpty() || wer.endsWith(QChar(7))) << qPrintable(row[1].toString());
            // norma_hl starts with character 7, holds a character 8 and ends with '|'; the check
            // on grade '11 373' below shows a full value.
            const QString standard = row[4].toString();
            EXPECT_TRUE(standard.startsWith(QChar(7)) && standard.contains(QChar(8)) &&
                        standard.endsWith(QLatin1Char('|')))
                << qPrintable(standard);
        }
        // The stored count per country must equal that country's grades; a country with none
        // stores 0, as IRN does below.
        for (const QString& country : data::databaseCountryCodes(d.kind))
            EXPECT_EQ(
                count(*c, QStringLiteral("SELECT pocet FROM pocet WHERE zeme = ?"), {country}),
                count(*c, QStringLiteral("SELECT COUNT(*) FROM vse WHERE zeme = ?"), {country}))
                << qPrintable(country);
        // Exactly one pocet row per country code of the kind.
        EXPECT_EQ(count(*c, QStringLiteral("SELECT COUNT(*) FROM pocet")),
                  data::databaseCountryCodes(d.kind).size());
    }

    auto z = server->connect(QStringLiteral("BREX32_Z"));
    const auto werOf = [&](const char* country, const char* designation) {
        return z
            ->scalar(QStringLiteral("SELECT wer FROM vse WHERE zeme = ? AND znacka = ?"),
                     {QString::fromUtf8(country), QString::fromUtf8(designation)})
            .toString();
    };
    // Two grades of different countries share a wer value, while a third grade's differs.
    EXPECT_EQ(werOf("CZE", "11 373"), werOf("EHS", "S235JR"));
    EXPECT_NE(werOf("CZE", "11 373"), werOf("EHS", "C45"));
    EXPECT_EQ(
        z->scalar(QStringLiteral("SELECT norma_hl FROM vse WHERE znacka = '11 373'")).toString(),
        QString(QChar(7)) + QStringLiteral("ČSN") + QChar(8) + QStringLiteral("411373|"));
    // A country without grades and the country of two kinds of standard.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT pocet FROM pocet WHERE zeme = 'IRN'")), 0);
    // CHN has one zeme row per kind of standard; IND has a single row with no druh.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM zeme WHERE zeme = 'CHN'")), 2);
    EXPECT_EQ(
        count(*z, QStringLiteral("SELECT COUNT(*) FROM zeme WHERE zeme = 'IND' AND druh IS NULL")),
        1);

    auto nz = server->connect(QStringLiteral("BREX32_NZ"));
    // Every non-ferrous grade's v must find its Polotovar row.
    EXPECT_EQ(count(*nz, QStringLiteral(
                             "SELECT COUNT(*) FROM vse LEFT JOIN Polotovar ON vse.v = Polotovar.V "
                             "WHERE Polotovar.V IS NULL")),
              0);
    // The balance element points to its note.
    EXPECT_GT(
        count(*nz, QStringLiteral("SELECT COUNT(*) FROM ocvse_ch WHERE Al_po = 1 AND Al_min = 0")),
        0);
    EXPECT_EQ(nz->scalar(QStringLiteral("SELECT aj_pozn FROM ocvse_p WHERE cislo = 1")).toString(),
              QStringLiteral("balance (base metal)"));
}

TEST_P(DemoBuilderTest, CzechGradesHaveTheirPropertyPages)
{
    build();
    auto z = server->connect(QStringLiteral("BREX32_Z"));
    // 29 practm rows, and the join below shows each one belongs to a CZE grade with the same key
    // and designation.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM practm")), 29);
    EXPECT_EQ(
        count(*z, QStringLiteral(
                      "SELECT COUNT(*) FROM practm INNER JOIN vse ON practm.key_int = vse.key_int "
                      "AND vse.zeme = 'CZE' AND vse.znacka = practm.znacka")),
        29);
    // Every condition combination decodes through all five code tables.
    const QString tree =
        QStringLiteral("SELECT mechstrom.x289, cskvyro.aj_vyrobek, mechstrom.x290, "
                       "cskprov.aj_provedeni, mechstrom.x288, "
                       "cskstav.aj_stav, mechstrom.x292, rozmer.aj_rozmer, mechstrom.x291, "
                       "cskpovr.aj_povrch, mechstrom.Key_int "
                       "FROM mechstrom INNER JOIN cskvyro ON mechstrom.x289 = cskvyro.cislo INNER "
                       "JOIN cskstav ON mechstrom.x288 = "
                       "cskstav.ozn INNER JOIN cskprov ON mechstrom.x290 = cskprov.cislo INNER "
                       "JOIN rozmer ON mechstrom.x292 = "
                       "rozmer.x292 INNER JOIN cskpovr ON mechstrom.x291 = cskpovr.cislo");
    // Inner joins drop any mechstrom row whose code is missing from one of the five tables, so
    // equal counts mean every row decodes.
    EXPECT_EQ(z->rows(tree).size(),
              static_cast<size_t>(count(*z, QStringLiteral("SELECT COUNT(*) FROM mechstrom"))));
    // More combinations than grades with a page: some grades have several.
    EXPECT_GT(count(*z, QStringLiteral("SELECT COUNT(*) FROM mechstrom")), 29);
    // Every mechvlas row belongs to a grade that has a practm row.
    EXPECT_EQ(
        count(*z, QStringLiteral(
                      "SELECT COUNT(*) FROM mechvlas m LEFT JOIN practm p ON m.key_int = p.key_int "
                      "WHERE p.key_int IS NULL")),
        0);
    // Values and their notes where the facts give them.
    const auto row = z->rows(
        QStringLiteral("SELECT x1007, x1011, rm_pz, x1099 FROM mechvlas m INNER JOIN practm p "
                       "ON m.key_int = p.key_int WHERE p.znacka = '11 373' AND m.x292 = 1"));
    // One row: grade 11 373 with x292 = 1.
    ASSERT_EQ(row.size(), 1u);
    EXPECT_EQ(row[0][0].toString(), QStringLiteral("235"));
    EXPECT_EQ(row[0][1].toString(), QStringLiteral("340-470"));
    EXPECT_EQ(row[0][2].toInt(), 3);
    EXPECT_EQ(row[0][3].toString(), QStringLiteral("P;E;M;F;O"));
    // Heat treatment exactly for the grades marked so, and its tree decodes.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM practm WHERE tepvl IS NOT NULL")),
              count(*z, QStringLiteral("SELECT COUNT(DISTINCT key_int) FROM tepvlas")));
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM tepvlas LEFT OUTER JOIN cskstav ON "
                                       "tepvlas.x288 = cskstav.ozn "
                                       "WHERE cskstav.ozn IS NULL")),
              0);
    // Usage texts, material types and diagrams that the grade list names exist.
    EXPECT_EQ(
        count(*z,
              QStringLiteral(
                  "SELECT COUNT(*) FROM practm LEFT JOIN pouziti ON practm.popis = pouziti.nazev "
                  "WHERE practm.popis IS NOT NULL AND pouziti.nazev IS NULL")),
        0);
    QSet<QString> types;
    for (const auto& r : z->rows(QStringLiteral("SELECT skupina FROM druh")))
        types.insert(r[0].toString());
    // druh holds type codes separated by '|'; empty parts from leading or trailing separators are
    // skipped, and every code must be a skupina of druh.
    for (const auto& r : z->rows(QStringLiteral("SELECT druh FROM practm")))
        for (const QString& code : r[0].toString().split(QLatin1Char('|'), Qt::SkipEmptyParts))
            EXPECT_TRUE(types.contains(code)) << qPrintable(code);
    // As many cskdiagr rows as grades naming a diagram.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM practm WHERE diag IS NOT NULL")),
              count(*z, QStringLiteral("SELECT COUNT(*) FROM cskdiagr")));
    // znacka lists grades between '|' separators, so '%|12 050|%' finds the diagram that lists 12
    // 050 as a whole entry.
    const auto diagrams =
        z->rows(QStringLiteral("SELECT narazprace FROM cskdiagr WHERE znacka LIKE '%|12 050|%'"));
    ASSERT_EQ(diagrams.size(), 1u);
    // The stored picture is byte for byte what the renderer returned for that grade and kind.
    EXPECT_EQ(
        z->scalar(QStringLiteral("SELECT obraz FROM diagramy WHERE nazev = ?"), {diagrams[0][0]})
            .toByteArray(),
        QByteArray("\xFF\xD8 picture of 12 050 narazprace"));
    // All renderer calls of the build, for both databases, must equal the picture rows of
    // BREX32_Z.
    EXPECT_EQ(static_cast<int>(renderer.requests.size()),
              count(*z, QStringLiteral("SELECT COUNT(*) FROM diagramy")));

    // The non-ferrous database has the same tables, without Czech steels.
    auto nz = server->connect(QStringLiteral("BREX32_NZ"));
    EXPECT_EQ(count(*nz, QStringLiteral("SELECT COUNT(*) FROM practm")), 0);
}

TEST_P(DemoBuilderTest, DemoDatabasesSayTheyAreDemonstrationData)
{
    build();
    for (const char* name : {"BREX32_Z", "BREX32_NZ"}) {
        auto c = server->connect(QString::fromLatin1(name));
        // With an empty prefix the note read is the first entry of demonstrationNote(); with the
        // "aj_" prefix it begins with "Demonstration data".
        EXPECT_EQ(demo::readDemoNote(*c, QString()), demo::demonstrationNote()[0]);
        EXPECT_TRUE(demo::readDemoNote(*c, QStringLiteral("aj_"))
                        .startsWith(QStringLiteral("Demonstration data")));
    }
    // A database of an update package has no note.
    auto plain = server->createDatabase(QStringLiteral("BREX32_Z_NEW"));
    // A database made directly rather than built has no note, so an empty text comes back.
    EXPECT_EQ(demo::readDemoNote(*plain, QString()), QString());
}

TEST_P(DemoBuilderTest, ExistingDatabasesAreReplacedOnlyWhenAsked)
{
    build();
    auto z = server->connect(QStringLiteral("BREX32_Z"));
    // Deleting the CZE grades makes the database differ from a fresh build, so a refused build can
    // be seen to leave it as it was.
    z->execute(QStringLiteral("DELETE FROM vse WHERE zeme = 'CZE'"));
    const int left = count(*z, QStringLiteral("SELECT COUNT(*) FROM vse"));
    z.reset();
    // Without replace the build throws BuildRefused and the shortened vse stays.
    EXPECT_THROW(build(), demo::BuildRefused);
    EXPECT_EQ(count(*server->connect(QStringLiteral("BREX32_Z")),
                    QStringLiteral("SELECT COUNT(*) FROM vse")),
              left);
    // With replace the database is built anew: 545 grades again.
    build(true);
    EXPECT_EQ(count(*server->connect(QStringLiteral("BREX32_Z")),
                    QStringLiteral("SELECT COUNT(*) FROM vse")),
              545);
}

TEST_P(DemoBuilderTest, AFailedBuildLeavesThePreviousDatabase)
{
    build();
    // The fourth picture request throws; requests is cleared so the count starts from this build.
    renderer.failAfter = 3;
    renderer.requests.clear();
    EXPECT_THROW(build(true), std::runtime_error);
    EXPECT_EQ(count(*server->connect(QStringLiteral("BREX32_Z")),
                    QStringLiteral("SELECT COUNT(*) FROM vse")),
              545);
    // No BREX32_Z_NEW database is left behind either.
    EXPECT_FALSE(demo::DatabaseCreator(server->params()).exists(QStringLiteral("BREX32_Z_NEW")));
}

BREX_INSTANTIATE_BOTH_BACKENDS(DemoBuilderTest);

// A demo grade without a composition is a gap of the facts, not of the program: the folder's
// SOURCES note names every such grade, and nothing else.
TEST(DemoFacts, EveryGradeWithoutACompositionIsNamedInItsSourcesNote)
{
    const QDir facts(QStringLiteral(BREX_SOURCE_DIR "/resources/demo"));
    const QString heading = QStringLiteral("## Grades without a composition");
    for (const auto& [kind, folder] : {std::pair{data::DatabaseKind::Ferrous, "ferrous"},
                                       std::pair{data::DatabaseKind::NonFerrous, "nonferrous"}}) {
        QSet<QString> withoutComposition;
        // Key "country designation" for each grade of the kind whose composition is empty.
        for (const demo::GradeFact& grade : demo::loadDatabaseFacts(facts.path(), kind).grades)
            if (grade.composition.isEmpty())
                withoutComposition << grade.country + QLatin1Char(' ') + grade.designation;

        QFile sources(facts.filePath(QLatin1String(folder) + QStringLiteral("/SOURCES.md")));
        ASSERT_TRUE(sources.open(QIODevice::ReadOnly | QIODevice::Text)) << folder;
        const QString text = QString::fromUtf8(sources.readAll());
        // Reading starts at the heading and runs to the end of the text, so table rows of a later
        // section would be counted too.
        const qsizetype section = text.indexOf(heading);
        ASSERT_GE(section, 0) << folder;
        QSet<QString> named;
        for (const QString& line : text.mid(section).split(QLatin1Char('\n'))) {
            const QStringList cells = line.split(QLatin1Char('|'));
            // | country | standard | designation |, below the header and its rule
            const QString country = cells.value(1).trimmed();
            // A row such as '| CZE | S | 11 109 |' splits into five cells, the outer two empty;
            // the header's 'country' has seven letters and a rule's '---' starts with no letter,
            // so both are skipped.
            if (cells.size() != 5 || country.size() != 3 || !country.front().isLetter())
                continue;
            named << country + QLatin1Char(' ') + cells[3].trimmed();
        }
        // The sets are compared both ways: a grade missing from the note fails, and so does a
        // named grade that has a composition.
        EXPECT_EQ(named, withoutComposition) << folder;
        if (kind == data::DatabaseKind::Ferrous) {
            // The Czech grades users missed first.
            EXPECT_TRUE(named.contains(QStringLiteral("CZE 11 109")));
            EXPECT_TRUE(named.contains(QStringLiteral("CZE 12 022")));
        }
    }
}

} // namespace
