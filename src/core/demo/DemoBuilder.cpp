/*
 * Builds each demonstration database from the fact files. It first refuses when a target exists
 * and replacing is off. Then, one kind after another, it loads and checks the facts, creates a
 * staging database, writes the code tables, grades, compositions and (ferrous only) Czech property
 * pages in one transaction, and moves the result into place. CompositionNumbers and
 * SimilarityCodes derive per-grade numbers while grades are written, and czechGrades ties the
 * Czech property pages to grade rows by designation. Any failure drops the staging database and
 * rethrows.
 */
#include "demo/DemoBuilder.h"

#include "data/DataSchema.h"
#include "data/GradeQueries.h"
#include "db/Connection.h"
#include "demo/CodeTableWriter.h"
#include "demo/CompositionWriter.h"
#include "demo/CzechPropertiesWriter.h"
#include "demo/DatabaseCreator.h"
#include "demo/DemoFacts.h"
#include "demo/DemoNote.h"
#include "demo/GradeWriter.h"

#include <QSet>

namespace demo
{
namespace
{

// Numbers compositions in the order they first appear; equal compositions share a number.
class CompositionNumbers
{
public:
    // The writer must outlive this object. Each new composition is passed to it as soon as it is
    // numbered, so compositions are written in first-seen order.
    explicit CompositionNumbers(CompositionWriter& writer) : m_writer(writer) {}
    int numberOf(const Composition& c)
    {
        // An empty composition gets 0. It is never written or counted.
        if (c.isEmpty())
            return 0;
        const QString id = c.identity();
        const auto it = m_numbers.constFind(id);
        if (it != m_numbers.constEnd())
            return it.value();
        // The first distinct composition gets FirstCompositionNumber and each later new identity
        // gets one more. A repeated identity returns its earlier number without being written
        // again.
        const int number = FirstCompositionNumber + static_cast<int>(m_numbers.size());
        m_numbers.insert(id, number);
        m_writer.add(number, c);
        return number;
    }
    // The number of distinct non-empty compositions seen so far.
    int count() const { return static_cast<int>(m_numbers.size()); }

private:
    CompositionWriter& m_writer;
    QHash<QString, int> m_numbers;
};

// Grades of one group of the facts are equivalents: they share one similarity code, the
// group's number. Codes of one digit are the endings of longer ones ("3" of "13"), which the
// search for equivalents must keep apart, as it matches whole codes.
class SimilarityCodes
{
public:
    QString codesOf(const QString& group)
    {
        // A grade without a group has no equivalents and gets no code.
        if (group.isEmpty())
            return {};
        auto it = m_codes.find(group);
        // Groups are numbered in first-seen order: the first group gets "1", the thirteenth "13".
        // similarityCode then gives the stored code.
        if (it == m_codes.end())
            it = m_codes.insert(group, QString::number(m_codes.size() + 1));
        return similarityCode(it.value());
    }

private:
    QHash<QString, QString> m_codes;
};

// Checks each grade's country against the countries allowed for the kind, and its non-empty
// material and semi-product codes against the facts' own code lists. The first problem found
// throws, naming the grade. The country is tested first, so a grade with several unknown codes
// reports only its country.
void checkCodes(const DatabaseFacts& facts, data::DatabaseKind kind)
{
    QSet<QString> materials, semiProducts;
    for (const CodeText& m : facts.materials)
        materials.insert(m.code);
    for (const CodeText& s : facts.semiProducts)
        semiProducts.insert(s.code);
    const QStringList& countries = data::databaseCountryCodes(kind);
    for (const GradeFact& g : facts.grades) {
        const QString problem = !countries.contains(g.country)
                                    ? QStringLiteral("country %1").arg(g.country)
                                : !g.material.isEmpty() && !materials.contains(g.material)
                                    ? QStringLiteral("material %1").arg(g.material)
                                : !g.semiProduct.isEmpty() && !semiProducts.contains(g.semiProduct)
                                    ? QStringLiteral("semi-product %1").arg(g.semiProduct)
                                    : QString();
        if (!problem.isEmpty())
            throw std::runtime_error(QStringLiteral("Grade %1 of the facts has an unknown %2.")
                                         .arg(g.designation, problem)
                                         .toStdString());
    }
}

} // namespace

DemoBuilder::DemoBuilder(db::ConnectionParams server, DemoOptions options)
    : m_server(std::move(server)), m_options(std::move(options))
{
}

void DemoBuilder::say(const QString& line) const
{
    if (m_options.progress)
        m_options.progress(line);
}

std::vector<BuiltDatabase> DemoBuilder::build()
{
    // The renderer is checked before anything touches the server.
    if (!m_options.renderer)
        throw std::logic_error("The demonstration databases need a diagram renderer.");
    const data::DatabaseKind kinds[] = {data::DatabaseKind::Ferrous,
                                        data::DatabaseKind::NonFerrous};
    // Both kinds are checked before either is built, so a refusal changes nothing. With replace
    // on, moveInPlace later drops the old databases.
    if (!m_options.replace) {
        const DatabaseCreator creator(m_server);
        for (const data::DatabaseKind kind : kinds)
            if (creator.exists(data::databaseName(kind)))
                throw BuildRefused(QStringLiteral("The database %1 exists already.")
                                       .arg(data::databaseName(kind))
                                       .toStdString());
    }
    std::vector<BuiltDatabase> built;
    // Databases are built in order. If the second kind throws, the first is already in place.
    for (const data::DatabaseKind kind : kinds)
        built.push_back(buildDatabase(kind));
    return built;
}

BuiltDatabase DemoBuilder::buildDatabase(data::DatabaseKind kind)
{
    const bool ferrous = kind == data::DatabaseKind::Ferrous;
    // Facts are loaded and checked before the staging database exists, so bad facts throw without
    // touching the server. Czech facts are loaded for both kinds because writeCodeTables runs for
    // both.
    const DatabaseFacts facts = loadDatabaseFacts(m_options.factsFolder, kind);
    checkCodes(facts, kind);
    const CzechFacts czech = loadCzechFacts(m_options.factsFolder);

    BuiltDatabase result{data::databaseName(kind)};
    say(QStringLiteral("Building %1 ...").arg(result.name));
    DatabaseCreator creator(m_server);
    const QString staging = DatabaseCreator::stagingName(result.name);
    // From here on, any exception reaches the catch below, which drops this staging database.
    auto connection = creator.createEmpty(staging);
    try {
        db::Transaction transaction(*connection);
        data::createDataTables(*connection, kind);

        writeCodeTable(*connection, QStringLiteral("mat"), QStringLiteral("mat"), KeyType::Text,
                       QStringLiteral("vyznam"), facts.materials);
        // Only non-ferrous facts carry semi-products, matching loadDatabaseFacts.
        if (!ferrous)
            writeCodeTable(*connection, QStringLiteral("Polotovar"), QStringLiteral("V"),
                           KeyType::Text, QStringLiteral("Vyznam"), facts.semiProducts);
        writeCompositionNotes(*connection);

        GradeWriter grades(*connection, kind);
        CompositionWriter compositions(*connection, kind);
        CompositionNumbers numbers(compositions);
        SimilarityCodes similarity;
        QHash<QString, GradeRow> czechGrades;
        // One counter numbers the rows of both loops, so Czech-only grades continue after the fact
        // grades. Its final value is the grade count.
        int key = 0;
        for (const GradeFact& g : facts.grades) {
            GradeRow row{++key,          g.country,
                         g.standardKind, g.standardNumber,
                         g.designation,  similarity.codesOf(g.group),
                         g.material,     numbers.numberOf(g.composition),
                         g.semiProduct};
            grades.add(row);
            // Only the first CZE row of a designation is kept, so property pages link to that row
            // when a designation appears in several groups.
            if (g.country == QLatin1String("CZE") && !czechGrades.contains(g.designation))
                czechGrades.insert(g.designation, row);
        }

        CzechPropertiesWriter properties(*connection, m_options.renderer);
        properties.writeCodeTables(czech);
        if (ferrous) {
            for (const CzechGradeFact& fact : czech.grades) {
                // A Czech grade with property pages but without a row among the equivalents
                // is listed on its own, without composition or similarity characters.
                if (!czechGrades.contains(fact.designation)) {
                    // This row has no similarity code, material or semi-product, and composition
                    // 0.
                    GradeRow row{++key,
                                 QStringLiteral("CZE"),
                                 QStringLiteral("ČSN"),
                                 fact.standardNumber,
                                 fact.designation,
                                 QString(),
                                 QString(),
                                 0,
                                 QString()};
                    grades.add(row);
                    czechGrades.insert(fact.designation, row);
                }
                // The lookup always finds the designation, since any missing entry was inserted
                // just above.
                const GradeRow& row = czechGrades[fact.designation];
                // The record points into czech, which lives until buildDatabase returns and so
                // past properties.finish().
                properties.add({row.key, row.norma(), row.normaHl(), row.designation, row.znac(),
                                row.standardNumber, &fact,
                                propertyRowsOf(czech.mechanical, fact.designation),
                                propertyRowsOf(czech.heat, fact.designation)});
            }
        }
        // Writers are finished only after all rows are added. writeCountryTables then reads from
        // the finished grade writer.
        grades.finish();
        compositions.finish();
        properties.finish();
        writeCountryTables(*connection, countryKindsOf(facts, kind), grades);
        writeDemoNote(*connection, demonstrationNote());
        // Indexes are made after the data is in and before the commit.
        data::createDataIndexes(*connection, kind);
        transaction.commit();
        // Statistics are refreshed after the commit, on the filled tables.
        data::refreshStatistics(*connection);
        result.grades = key;
        result.compositions = numbers.count();
    } catch (...) {
        // The connection is closed before dropping: SQLite files should not be open, and the
        // PostgreSQL drop acts on a database this session would still be using.
        connection.reset();
        creator.drop(staging);
        throw;
    }
    // moveInPlace requires every connection to both databases to be closed.
    connection.reset();
    creator.moveInPlace(staging, result.name);
    say(QStringLiteral("%1: %2 grades, %3 compositions")
            .arg(result.name)
            .arg(result.grades)
            .arg(result.compositions));
    return result;
}

} // namespace demo
