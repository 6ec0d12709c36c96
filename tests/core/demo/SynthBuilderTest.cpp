/*
 * Builds synthetic grade databases with SynthBuilder on each backend of BothBackends and checks
 * the results through SQL counts. SetUp drops BREX32_Z before each test, and TearDown drops it
 * together with the other three names, so every run starts empty; both skip the database work when
 * there is no server. build fills SynthOptions from the demo resources folder and runs one build.
 * designations lists each grade's znacka, norma and cislo_int in key order, so that two builds can
 * be compared whole.
 */
#include "demo/SynthBuilder.h"
#include "data/GradeQueries.h"
#include "demo/DemoBuilder.h"
#include "demo/DemoNote.h"
#include "equivalents/SimilarityFill.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

namespace
{

class SynthBuilderTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!server)
            return;
        // The fixture's connection is reset before the drop, so the fixture holds no open
        // connection on that database.
        connection.reset();
        server->dropDatabase(QStringLiteral("BREX32_Z"));
    }
    void TearDown() override
    {
        // All four names are dropped whichever of them the test built.
        if (server)
            for (const char* name : {"BREX32_Z", "BREX32_NZ", "BREX32_Z_NEW", "BREX32_NZ_NEW"})
                server->dropDatabase(QString::fromLatin1(name));
        BothBackends::TearDown();
    }

    demo::SynthSummary build(data::DatabaseKind kind, qint64 grades, quint64 seed,
                             bool replace = false)
    {
        demo::SynthOptions options;
        // The facts folder is fixed at compile time from the source tree through the
        // BREX_SOURCE_DIR literal.
        options.factsFolder = QStringLiteral(BREX_SOURCE_DIR "/resources/demo");
        options.kind = kind;
        options.grades = grades;
        options.seed = seed;
        // replace defaults to false, so a build over an existing database is refused unless the
        // caller asks to replace it.
        options.replace = replace;
        return demo::SynthBuilder(server->params(), options).build();
    }

    int count(db::Connection& c, const QString& sql) { return c.scalar(sql).toInt(); }

    QStringList designations(db::Connection& c)
    {
        QStringList out;
        // Ordering by key_int makes two lists equal only when the same grades come in the same key
        // order.
        for (const auto& row :
             c.rows(QStringLiteral("SELECT znacka, norma, cislo_int FROM vse ORDER BY key_int")))
            out << row[0].toString() + QLatin1Char('|') + row[1].toString() + QLatin1Char('|') +
                       row[2].toString();
        return out;
    }
};

TEST_P(SynthBuilderTest, MakesTheAskedNumberOfRealisticGrades)
{
    const demo::SynthSummary summary = build(data::DatabaseKind::Ferrous, 3000, 11);
    EXPECT_EQ(summary.grades, 3000);
    auto z = server->connect(QStringLiteral("BREX32_Z"));
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM vse")), 3000);
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(DISTINCT key_int) FROM vse")), 3000);
    // Every country of the database has grades, and the counts agree.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(DISTINCT zeme) FROM vse")), 28);
    EXPECT_EQ(count(*z, QStringLiteral("SELECT SUM(pocet) FROM pocet")), 3000);
    // Compositions are shared and all described; designation-only grades exist too.
    const int withComposition =
        count(*z, QStringLiteral("SELECT COUNT(*) FROM vse WHERE cislo_int > 27"));
    EXPECT_GT(withComposition, 2000);
    // Fewer rows in ocvse_ch than half the grades with cislo_int above 27 shows that grades share
    // compositions. The row count also matches the summary.
    EXPECT_LT(count(*z, QStringLiteral("SELECT COUNT(*) FROM ocvse_ch")), withComposition / 2);
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM ocvse_ch")), summary.compositions);
    // No grade uses cislo_int values 1 to 27.
    EXPECT_EQ(
        count(*z, QStringLiteral("SELECT COUNT(*) FROM vse WHERE cislo_int BETWEEN 1 AND 27")), 0);
    // Grades with cislo_int 0 exist, the designation-only kind.
    EXPECT_GT(count(*z, QStringLiteral("SELECT COUNT(*) FROM vse WHERE cislo_int = 0")), 0);
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM chstisk")), summary.compositions);
    // Groups of equivalents share one similarity code across countries.
    EXPECT_GT(
        count(
            *z,
            QStringLiteral(
                "SELECT COUNT(*) FROM vse a INNER JOIN vse b ON a.wer = b.wer AND a.zeme <> b.zeme "
                "WHERE a.key_int = 1")),
        3);
    // Every copy of a group also shares the code of its template with the other copies, so
    // that a grade has far more similar grades than its group holds.
    const QStringList codes = equivalents::similarityCodes(
        z->scalar(QStringLiteral("SELECT wer FROM vse WHERE key_int = 1")).toString());
    // The wer of grade 1 splits into exactly two codes. The count for the second code must exceed
    // the count for the first.
    ASSERT_EQ(codes.size(), 2);
    EXPECT_GT(count(*z, QStringLiteral("SELECT COUNT(*) FROM vse WHERE ") +
                            equivalents::similarityCondition(codes[1] + QChar(7))),
              count(*z, QStringLiteral("SELECT COUNT(*) FROM vse WHERE ") +
                            equivalents::similarityCondition(codes[0] + QChar(7))));
    // Czech grades with property pages.
    EXPECT_EQ(count(*z, QStringLiteral("SELECT COUNT(*) FROM practm")),
              summary.gradesWithProperties);
    EXPECT_GT(summary.gradesWithProperties, 10);
    EXPECT_EQ(
        count(*z, QStringLiteral(
                      "SELECT COUNT(*) FROM practm p INNER JOIN vse v ON p.key_int = v.key_int "
                      "AND v.zeme = 'CZE'")),
        summary.gradesWithProperties);
    EXPECT_GT(count(*z, QStringLiteral("SELECT COUNT(*) FROM mechvlas")),
              summary.gradesWithProperties);
    // The stored note equals the first synthetic note.
    EXPECT_EQ(demo::readDemoNote(*z, QString()), demo::syntheticNote()[0]);
    // The searches find what they look for.
    EXPECT_GT(z->rows(data::gradeSearchQuery(z->backend(), QString(), QString(),
                                             data::designationCondition(QStringLiteral("X5CrNi*"))))
                  .size(),
              0u);
}

TEST_P(SynthBuilderTest, SameSeedSameGradesAndNonFerrousToo)
{
    // The same seed and count give the same grades. A second build without replace throws
    // BuildRefused, a build with replace rebuilds identical designations, and seed 6 changes them.
    build(data::DatabaseKind::Ferrous, 1500, 5);
    const QStringList first = designations(*server->connect(QStringLiteral("BREX32_Z")));
    EXPECT_THROW(build(data::DatabaseKind::Ferrous, 1500, 5), demo::BuildRefused);
    build(data::DatabaseKind::Ferrous, 1500, 5, true);
    EXPECT_EQ(designations(*server->connect(QStringLiteral("BREX32_Z"))), first);
    build(data::DatabaseKind::Ferrous, 1500, 6, true);
    EXPECT_NE(designations(*server->connect(QStringLiteral("BREX32_Z"))), first);

    // The non-ferrous build goes to BREX32_NZ. Every grade has v set and no practm rows are made,
    // unlike the ferrous build, where Czech grades get property pages.
    build(data::DatabaseKind::NonFerrous, 1200, 5);
    auto nz = server->connect(QStringLiteral("BREX32_NZ"));
    EXPECT_EQ(count(*nz, QStringLiteral("SELECT COUNT(*) FROM vse")), 1200);
    EXPECT_EQ(count(*nz, QStringLiteral("SELECT COUNT(*) FROM vse WHERE v IS NULL")), 0);
    EXPECT_EQ(count(*nz, QStringLiteral("SELECT COUNT(*) FROM practm")), 0);
}

// Runs every test of the fixture on each backend.
BREX_INSTANTIATE_BOTH_BACKENDS(SynthBuilderTest);

} // namespace
