/*
 * Builds a synthetic database in a staging database inside one transaction, then moves it in place
 * under the real name; any exception drops the staging database and is rethrown. The generator
 * yields groups of grades, and each grade gets the next key. Compositions are stored once per
 * compositionKey, numbered upwards from FirstCompositionNumber. In the ferrous database every
 * third Czech grade gets property pages copied from the Czech facts in rotation. All writers are
 * finished before the country tables, the note and the indexes are written, and statistics are
 * refreshed after the commit.
 */
#include "demo/SynthBuilder.h"

#include "data/DataSchema.h"
#include "db/Connection.h"
#include "demo/CodeTableWriter.h"
#include "demo/CompositionWriter.h"
#include "demo/CzechPropertiesWriter.h"
#include "demo/DatabaseCreator.h"
#include "demo/DemoBuilder.h"
#include "demo/DemoNote.h"
#include "demo/SynthGenerator.h"

#include <QElapsedTimer>
#include <unordered_map>

namespace demo
{
namespace
{

// About one Czech grade in three gets property pages, taken in turn from the Czech facts.
constexpr int PropertiesEvery = 3;

// A Czech fact with its mechanical and heat rows, gathered once so that every synthetic Czech
// grade reuses them; the pointers point into czech, which lives until build returns.
struct CzechTemplate {
    const CzechGradeFact* fact;
    std::vector<const PropertyRow*> mechanical;
    std::vector<const PropertyRow*> heat;
};

} // namespace

SynthBuilder::SynthBuilder(db::ConnectionParams server, SynthOptions options)
    : m_server(std::move(server)), m_options(std::move(options))
{
}

SynthSummary SynthBuilder::build()
{
    QElapsedTimer clock;
    clock.start();
    const bool ferrous = m_options.kind == data::DatabaseKind::Ferrous;
    SynthSummary summary{data::databaseName(m_options.kind)};
    DatabaseCreator creator(m_server);
    // Refused before any facts are loaded or any staging database is created.
    if (!m_options.replace && creator.exists(summary.name))
        throw BuildRefused(
            QStringLiteral("The database %1 exists already.").arg(summary.name).toStdString());

    const DatabaseFacts facts = loadDatabaseFacts(m_options.factsFolder, m_options.kind);
    const CzechFacts czech = loadCzechFacts(m_options.factsFolder);
    std::vector<CzechTemplate> czechTemplates;
    for (const CzechGradeFact& g : czech.grades)
        czechTemplates.push_back({&g, propertyRowsOf(czech.mechanical, g.designation),
                                  propertyRowsOf(czech.heat, g.designation)});

    const QString staging = DatabaseCreator::stagingName(summary.name);
    auto connection = creator.createEmpty(staging);
    try {
        db::Transaction transaction(*connection);
        data::createDataTables(*connection, m_options.kind);
        writeCodeTable(*connection, QStringLiteral("mat"), QStringLiteral("mat"), KeyType::Text,
                       QStringLiteral("vyznam"), facts.materials);
        if (!ferrous)
            writeCodeTable(*connection, QStringLiteral("Polotovar"), QStringLiteral("V"),
                           KeyType::Text, QStringLiteral("Vyznam"), facts.semiProducts);
        writeCompositionNotes(*connection);

        GradeWriter grades(*connection, m_options.kind);
        CompositionWriter compositions(*connection, m_options.kind);
        CzechPropertiesWriter properties(*connection, nullptr);
        properties.writeCodeTables(czech);
        SynthGenerator generator(facts, m_options.seed, m_options.grades);
        // Maps compositionKey to a composition number: the first new key gets
        // FirstCompositionNumber, the next one more, and so on. A repeated key reuses its number
        // without writing the composition again.
        std::unordered_map<qint64, int> numbers;
        qint64 czechSeen = 0;
        int key = 0;
        int nextReport = 100000;
        while (key < m_options.grades) {
            for (SynthGrade& g : generator.nextGroup()) {
                // A group can run past the requested count, so it is cut off at the last key. With
                // 1000 grades and a group of 7 arriving after key 996, only 4 are kept, and the
                // outer loop then ends.
                if (key == m_options.grades)
                    break;
                g.row.key = ++key;
                if (g.composition) {
                    auto [it, added] =
                        numbers.try_emplace(g.compositionKey, FirstCompositionNumber +
                                                                  static_cast<int>(numbers.size()));
                    if (added)
                        compositions.add(it->second, *g.composition);
                    g.row.composition = it->second;
                }
                grades.add(g.row);
                // czechSeen is only advanced for ferrous Czech grades because of the
                // short-circuit, so the 1st, 4th, 7th Czech grade are taken. The template is
                // chosen by the number of grades given properties so far, which cycles through the
                // Czech facts.
                if (ferrous && g.row.country == QLatin1String("CZE") &&
                    czechSeen++ % PropertiesEvery == 0) {
                    const CzechTemplate& t =
                        czechTemplates[static_cast<size_t>(summary.gradesWithProperties) %
                                       czechTemplates.size()];
                    properties.add({g.row.key, g.row.norma(), g.row.normaHl(), g.row.designation,
                                    g.row.znac(), g.row.standardNumber, t.fact, t.mechanical,
                                    t.heat});
                    ++summary.gradesWithProperties;
                }
            }
            // Checked only between groups, so a report may show a count a little past the multiple
            // of 100000.
            if (key >= nextReport && m_options.progress) {
                m_options.progress(QStringLiteral("%1 grades").arg(key));
                nextReport += 100000;
            }
        }
        // The writers flush their last rows here, before the country tables and indexes are built
        // on top of them.
        grades.finish();
        compositions.finish();
        properties.finish();
        writeCountryTables(*connection, countryKindsOf(facts, m_options.kind), grades);
        writeDemoNote(*connection, syntheticNote());
        if (m_options.progress)
            m_options.progress(QStringLiteral("Indexing ..."));
        // Indexes are built after the bulk load rather than being kept up to date through it.
        data::createDataIndexes(*connection, m_options.kind);
        transaction.commit();
        data::refreshStatistics(*connection);
        summary.grades = key;
        summary.compositions = static_cast<qint64>(numbers.size());
    } catch (...) {
        // The staging connection is released before the staging database is dropped, just as it is
        // before the move below.
        connection.reset();
        creator.drop(staging);
        throw;
    }
    connection.reset();
    creator.moveInPlace(staging, summary.name);
    summary.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    return summary;
}

} // namespace demo
