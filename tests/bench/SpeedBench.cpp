// The speed of the searches and of the result windows on a synthetic database, each next to the
// best plan the database can run for the same rows, in the same run:
//   - the searches end to end: brex-cli against the database's shell running the indexed
//     statement (both from start to exit, rows written to a file and counted);
//   - the result windows through their core objects in this process: the first screen (opening
//     and reading the 40 rows a screen shows), the last screen, a jump to a found row and the
//     moment the row count is known, against the shell running the best statement for those
//     rows, timed by the shell itself;
//   - the searches for equivalents (one source by composition with its ranking, a hundred
//     sources by similarity characters): brex-cli against the shell running the statements of
//     the same fill and printing the same rows, and the first screen of the grades found.
// Prints the rows of one Markdown table: grades, backend, benchmark, ours, best plan, ratio and
// the goal; with both backends on the wall clock, a second table sets PostgreSQL's figures beside
// SQLite's for the same operation.
//
//   - the update from a package of the database's own rows: brex-cli against the shell loading
//     the same rows (on request: it replaces the data).
//
//   bench_speed --grades N --folder DIR [--postgres | --postgres-only] [--runs R] [--equivalents |
//   --equivalents-only] [--mechanical | --mechanical-only] [--update | --update-only]
//
// The SQLite database is DIR/BREX32_Z.sqlite, made when it is missing or of another size; with
// --postgres the database brex32_z of the server that BREX_TEST_PG_SERVER, _USER and _PASSWORD
// name, likewise.
#include "BenchTiming.h"
#include "ReferenceShell.h"

#include "MechanicalBench.h"
#include "UpdateBench.h"
#include "data/ElementLists.h"
#include "data/GradeQueries.h"
#include "data/SearchKeyMigration.h"
#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "db/Connection.h"
#include "db/DbError.h"
#include "demo/DatabaseCreator.h"
#include "demo/SynthBuilder.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionFill.h"
#include "equivalents/EquivalentTables.h"
#include "equivalents/FoundStandards.h"
#include "equivalents/SimilarityFill.h"
#include "equivalents/SourceComposition.h"
#include "equivalents/SourceGrades.h"
#include "results/GradeTable.h"
#include "search/GradeSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>
#include <map>
#include <optional>

namespace
{

using bench::ReferenceShell;
using bench::Timing;

constexpr int ScreenRows = 40;
const QString Ferrous = QStringLiteral("BREX32_Z");

struct Options {
    qint64 grades = 100000;
    QString folder;
    bool postgres = false;
    bool postgresOnly = false;
    bool equivalents = false;     // also the searches for equivalents (minutes on a million)
    bool equivalentsOnly = false; // only the searches for equivalents
    bool mechanical = false;      // also the mechanical-properties window
    bool mechanicalOnly = false;  // only the mechanical-properties window
    bool update = false;          // also the update from a package (minutes on a million)
    bool updateOnly = false;      // only the update
    bool processorTime = false;   // the embedded store's figures in processor time
    int runs = 5;
};

// Our figure of each benchmark on each backend, so that the server's can be set beside the
// embedded store's for the same operation.
class BackendFigures
{
public:
    void add(db::Backend backend, const QString& benchmark, double seconds)
    {
        // A search names the memory it took, which differs between the backends.
        static const QRegularExpression memory(QStringLiteral(", \\d+ MB\\)$"));
        if (seconds > 0)
            m_seconds[QString(benchmark).replace(memory, QStringLiteral(")"))][backend] = seconds;
    }
    // PostgreSQL against SQLite for every benchmark both ran; the goal is at most twice. The two
    // compare only on the same clock: the server's work is never in our processor time.
    void printComparison(qint64 grades, bool sameClock) const
    {
        bool header = false;
        for (const auto& [benchmark, seconds] : m_seconds) {
            const auto lite = seconds.find(db::Backend::Sqlite);
            const auto server = seconds.find(db::Backend::Postgres);
            if (lite == seconds.end() || server == seconds.end())
                continue;
            if (!sameClock) {
                std::printf("\nPostgreSQL against SQLite: the SQLite figures are processor time; "
                            "run without --processor-time to compare them.\n");
                return;
            }
            if (!header) {
                std::printf("\n| grades | backends | benchmark | PostgreSQL (s) | SQLite (s) | "
                            "ratio | goal |\n|---|---|---|---:|---:|---:|---|\n");
                header = true;
            }
            const double ratio = server->second / lite->second;
            std::printf("| %s | PostgreSQL / SQLite | %s | %.3f | %.3f | %.2f | ≤ 2× %s |\n",
                        qPrintable(QLocale(QLocale::English).toString(grades)),
                        qPrintable(benchmark), server->second, lite->second, ratio,
                        ratio <= 2 ? "met" : "**not met**");
        }
        std::fflush(stdout);
    }

private:
    std::map<QString, std::map<db::Backend, double>> m_seconds;
};

class Table
{
public:
    Table(qint64 grades, QString backend, db::Backend kind, BackendFigures& figures)
        : m_grades(grades), m_backend(std::move(backend)), m_kind(kind), m_figures(figures)
    {
    }
    // A ratio against the best plan; `limit` is the goal for the ratio, or for our seconds when
    // `absolute` is set.
    void row(const QString& benchmark, double ours, double best, const QString& goal,
             std::optional<bool> met) const
    {
        m_figures.add(m_kind, benchmark, ours);
        const QString ratio =
            ours > 0 && best > 0 ? QString::number(ours / best, 'f', 2) : QStringLiteral("–");
        std::printf("| %s | %s | %s | %s | %s | %s | %s %s |\n",
                    qPrintable(QLocale(QLocale::English).toString(m_grades)), qPrintable(m_backend),
                    qPrintable(benchmark), qPrintable(seconds(ours)), qPrintable(seconds(best)),
                    qPrintable(ratio), qPrintable(goal), met ? (*met ? "met" : "**not met**") : "");
        std::fflush(stdout);
    }

    void note(const QString& benchmark, const QString& value, const QString& goal, bool met) const
    {
        std::printf("| %s | %s | %s | %s | | | %s %s |\n",
                    qPrintable(QLocale(QLocale::English).toString(m_grades)), qPrintable(m_backend),
                    qPrintable(benchmark), qPrintable(value), qPrintable(goal),
                    met ? "met" : "**not met**");
        std::fflush(stdout);
    }

private:
    static QString seconds(double s)
    {
        return s < 0 ? QStringLiteral("–") : QString::number(s, 'f', 3);
    }
    qint64 m_grades;
    QString m_backend;
    db::Backend m_kind;
    BackendFigures& m_figures;
};

// --- the data ---

db::ConnectionParams serverOf(const Options& options, db::Backend backend)
{
    if (backend == db::Backend::Sqlite) {
        db::ConnectionParams lite;
        lite.folder = options.folder;
        return lite;
    }
    const auto env = QProcessEnvironment::systemEnvironment();
    return db::ConnectionParams::fromServerText(env.value(QStringLiteral("BREX_TEST_PG_SERVER")),
                                                env.value(QStringLiteral("BREX_TEST_PG_USER")),
                                                env.value(QStringLiteral("BREX_TEST_PG_PASSWORD")),
                                                QString());
}

// The database of the size asked for, made when it is not there.
void ensureDatabase(const db::ConnectionParams& server, const Options& options)
{
    try {
        if (demo::DatabaseCreator(server).exists(Ferrous)) {
            auto c = db::Connection::open(server.withDatabase(Ferrous));
            if (db::Catalog(*c).tableExists(QStringLiteral("vse_normy")) &&
                c->scalar(QStringLiteral("SELECT COUNT(*) FROM vse")).toLongLong() ==
                    options.grades)
                return;
        }
    } catch (const db::DbError&) {
    }
    std::fprintf(stderr, "building %lld grades ...\n", static_cast<long long>(options.grades));
    demo::SynthOptions synth;
    synth.factsFolder = QStringLiteral(BREX_RESOURCE_DIR "/demo");
    synth.grades = options.grades;
    synth.replace = true;
    demo::SynthBuilder(server, synth).build();
}

// What the program makes at login.
void prepareSession(db::Connection& c)
{
    data::ensureSearchKeys(c, data::DatabaseKind::Ferrous);
    data::schema::ensureMarksTable(c);
    data::schema::ensureGradesWithComposition(c, data::DatabaseKind::Ferrous);
}

// --- the statements ---

equivalents::CompositionEntry compositionEntry()
{
    equivalents::CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    using equivalents::LimitColumn;
    entry.setLimit(entry.rowOf(QStringLiteral("C")), LimitColumn::Minimum, QStringLiteral("0,1"));
    entry.setLimit(entry.rowOf(QStringLiteral("C")), LimitColumn::Maximum, QStringLiteral("0,3"));
    entry.setLimit(entry.rowOf(QStringLiteral("Mn")), LimitColumn::Maximum, QStringLiteral("1,8"));
    entry.setLimit(entry.rowOf(QStringLiteral("Cr")), LimitColumn::Minimum, QStringLiteral("0,9"));
    return entry;
}
const QString CompositionTyped = QStringLiteral("C=0.1-0.3;Mn=-1.8;Cr=0.9-");

// The best statements for the rows of our searches and windows: straight from the indexes.
class BestPlans
{
public:
    explicit BestPlans(const ReferenceShell& shell) : m_shell(shell) {}

    QString designation(const QString& from, const QString& to) const
    {
        return QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,cislo_int,key_int,vyznam "
                              "FROM vse LEFT JOIN mat ON vse.mat=mat.mat WHERE znac_s >= '%1' "
                              "AND znac_s < '%2' ORDER BY zeme,key_int")
            .arg(from, to);
    }
    QString standard(const QString& kind, const QString& number) const
    {
        const QString key =
            QStringLiteral("'%1' || %2 || '%3").arg(kind, m_shell.character(8), number);
        return QStringLiteral(
                   "SELECT vse.zeme,norma,norma_hl,znacka,znac,vse.cislo_int,vse.key_int,vyznam "
                   "FROM vse_normy JOIN vse ON vse.key_int=vse_normy.key_int LEFT JOIN mat ON "
                   "vse.mat=mat.mat WHERE norma_s >= %1|' AND norma_s < %1}' ORDER BY "
                   "vse.zeme,vse.key_int")
            .arg(key);
    }
    QString composition() const
    {
        // The embedded store keeps the order of a CROSS JOIN: the compositions first.
        const QString join = m_shell.backend() == db::Backend::Sqlite ? QStringLiteral("CROSS JOIN")
                                                                      : QStringLiteral("JOIN");
        return QStringLiteral("SELECT vse.zeme,norma,norma_hl,znacka,znac,wer,vse.mat,"
                              "vse.cislo_int,key_int FROM ocvse_ch %1 vse ON "
                              "vse.cislo_int=ocvse_ch.cislo_int WHERE %2 ORDER BY zeme,key_int")
            .arg(join, equivalents::compositionCondition(compositionEntry()));
    }
    // A part anywhere in the designation, through the trigram index of the search keys.
    QString anywhere(const QString& key) const
    {
        if (m_shell.backend() == db::Backend::Sqlite)
            return QStringLiteral(
                       "SELECT zeme,norma,norma_hl,znacka,znac,cislo_int,key_int,vyznam FROM "
                       "vse_znac_tri CROSS JOIN vse ON vse.key_int=vse_znac_tri.rowid LEFT JOIN "
                       "mat ON vse.mat=mat.mat WHERE vse_znac_tri MATCH '\"%1\"' ORDER BY "
                       "zeme,key_int")
                .arg(key);
        return QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,cislo_int,key_int,vyznam "
                              "FROM vse LEFT JOIN mat ON vse.mat=mat.mat WHERE znac_s LIKE "
                              "'%%1%' ORDER BY zeme,key_int")
            .arg(key);
    }
    QString gradeTable(const QString& where) const
    {
        return QStringLiteral("SELECT zeme,norma,norma_hl,znacka,znac,key_int,vse.cislo_int,"
                              "chemsloz.poznamka,vyznam FROM vse LEFT JOIN chemsloz ON "
                              "vse.cislo_int=chemsloz.cislo_int LEFT JOIN mat ON vse.mat=mat.mat%1 "
                              "ORDER BY zeme,key_int")
            .arg(where);
    }

    static QString firstScreen(const QString& ordered)
    {
        return ordered + QStringLiteral(" LIMIT %1").arg(ScreenRows);
    }
    static QString lastScreen(const QString& ordered)
    {
        QString reversed = ordered;
        reversed.replace(QStringLiteral("ORDER BY zeme,key_int"),
                         QStringLiteral("ORDER BY zeme DESC,key_int DESC"));
        reversed.replace(QStringLiteral("ORDER BY vse.zeme,vse.key_int"),
                         QStringLiteral("ORDER BY vse.zeme DESC,vse.key_int DESC"));
        return firstScreen(reversed);
    }
    static QString count(const QString& ordered)
    {
        return QStringLiteral("SELECT COUNT(*) FROM (%1) AS counted").arg(ordered);
    }

private:
    const ReferenceShell& m_shell;
};

// --- the searches, end to end ---

// brex-cli on the server's database; the password goes into the environment.
QStringList cliCommand(const db::ConnectionParams& server, QStringList& environment)
{
    QStringList cli = {QStringLiteral(BREX_CLI_PATH)};
    if (server.backend == db::Backend::Sqlite) {
        cli << QStringLiteral("--data") << server.folder;
    } else {
        cli << QStringLiteral("--server")
            << QStringLiteral("%1:%2").arg(server.host).arg(server.port) << QStringLiteral("--user")
            << server.user;
        environment << QStringLiteral("BREX_PASSWORD=") + server.password;
    }
    return cli;
}

void runSearches(const Table& table, const Options& options, const db::ConnectionParams& server,
                 const ReferenceShell& shell)
{
    const BestPlans best(shell);
    QStringList environment;
    const QStringList cli = cliCommand(server, environment);
    const struct {
        QString name;
        QStringList arguments;
        QString best;
        bool indexed;
    } searches[] = {
        {QStringLiteral("search designation X5CrNi*"),
         {QStringLiteral("designation"), QStringLiteral("X5CrNi*")},
         best.designation(QStringLiteral("X5CRNI"), QStringLiteral("X5CRNJ")),
         true},
        {QStringLiteral("search designation 11 3*"),
         {QStringLiteral("designation"), QStringLiteral("11 3*")},
         best.designation(QStringLiteral("113"), QStringLiteral("114")),
         true},
        {QStringLiteral("search standard DIN 17440"),
         {QStringLiteral("standard"), QStringLiteral("--kind"), QStringLiteral("DIN"),
          QStringLiteral("--number"), QStringLiteral("17440")},
         best.standard(QStringLiteral("DIN"), QStringLiteral("17440")),
         true},
        {QStringLiteral("search composition ") + CompositionTyped,
         {QStringLiteral("composition"), CompositionTyped},
         best.composition(),
         true},
        {QStringLiteral("search designation *CrNi* (trigram index)"),
         {QStringLiteral("designation"), QStringLiteral("*CrNi*")},
         best.anywhere(QStringLiteral("CRNI")),
         true},
    };
    // What every run of brex-cli costs before it reads a row: loading Qt and opening the
    // database, next to the shell's start.
    const Timing start = bench::timeProgram(cli + QStringList{QStringLiteral("countries")},
                                            options.runs, environment);
    const Timing shellStart = shell.run(QStringLiteral("SELECT zeme FROM pocet"), options.runs);
    table.row(
        QStringLiteral("brex-cli countries: the start of the program (%1 MB)").arg(start.peakMb),
        start.seconds, shellStart.seconds, QStringLiteral("(for comparison)"), std::nullopt);
    for (const auto& s : searches) {
        const Timing ours = bench::timeProgram(
            cli + QStringList{QStringLiteral("search")} + s.arguments, options.runs, environment);
        const Timing reference = shell.run(s.best, options.runs);
        // brex-cli writes a header line; both must give the same rows.
        const bool same = ours.ok() && reference.ok() && ours.lines - 1 == reference.lines;
        const QString name =
            QStringLiteral("%1, brex-cli end to end (%2 rows%3, %4 MB)")
                .arg(s.name)
                .arg(std::max(ours.lines - 1, 0))
                .arg(same ? QString() : QStringLiteral(", best plan %1").arg(reference.lines))
                .arg(ours.peakMb);
        const bool met = same && ours.seconds <= 1.3 * reference.seconds;
        table.row(name, ours.seconds, reference.seconds, QStringLiteral("≤ 1.3×"),
                  s.indexed ? std::optional<bool>(met) : std::nullopt);
    }
}

// --- the start of the desktop program ---

// From starting brex, offscreen and with a user folder of its own, to its title screen: the
// trace line written once the title screen is up and the login window follows.
void runStart(const Table& table, const Options& options)
{
    const QString shown = QStringLiteral("Zobrazeni prihlasovaciho okna");
    std::vector<double> seconds;
    for (int run = 0; run <= options.runs; ++run) {
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
            environment.insert(QLatin1String(name), home.path());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("BREX_TRACE"), QStringLiteral("1"));
        QProcess brex;
        brex.setProcessEnvironment(environment);
        brex.setWorkingDirectory(home.path());
        brex.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer wall;
        wall.start();
        const double processorBefore = bench::childrenProcessorSeconds();
        brex.start(QStringLiteral(BREX_GUI_PATH), {});
        QByteArray output;
        while (!output.contains(shown.toUtf8()) && wall.elapsed() < 20000 &&
               brex.state() != QProcess::NotRunning) {
            brex.waitForReadyRead(50);
            output += brex.readAll();
        }
        const bool seen = output.contains(shown.toUtf8());
        const double wallSeconds = static_cast<double>(wall.nsecsElapsed()) / 1e9;
        brex.kill();
        brex.waitForFinished();
        // The processor time runs on until the kill: a few milliseconds too many, never too few.
        const double took = !seen ? -1
                            : bench::clockInUse() == bench::Clock::Wall
                                ? wallSeconds
                                : bench::childrenProcessorSeconds() - processorBefore;
        if (took < 0) {
            table.note(QStringLiteral("brex start to the title screen"),
                       QStringLiteral("no title screen"), QStringLiteral("≤ 0.5 s"), false);
            return;
        }
        if (run > 0) // the first run fills the file caches
            seconds.push_back(took);
    }
    const double typical = bench::median(seconds);
    table.row(QStringLiteral("brex start to the title screen (offscreen)"), typical, -1,
              QStringLiteral("≤ 0.5 s"), typical <= 0.5);
}

// --- the equivalents, end to end ---

// The statements a fill sends, as a script the shell runs the same way.
QString recordedScript(db::Connection& c, const std::function<void()>& fill)
{
    QStringList statements;
    c.setStatementObserver([&statements](const QString& sql) { statements << sql; });
    fill();
    c.setStatementObserver({});
    return statements.join(QStringLiteral(";\n")) + QStringLiteral(";\n");
}

// brex-cli finding the equivalents against the shell running the statements of the same fill
// and printing the same rows; then the first screen of the found grades in this process against
// the shell reading the same 40 rows.
void runEquivalents(const Table& table, const Options& options, const db::ConnectionParams& server,
                    const ReferenceShell& shell, db::Connection& c)
{
    QStringList environment;
    const QStringList cli = cliCommand(server, environment);
    const equivalents::EquivalentTables tables(QStringLiteral("0"), 1);
    const QString drop =
        QStringLiteral("DROP TABLE IF EXISTS ") + tables.found() + QStringLiteral(";");
    const auto compare = [&](const QString& name, const QStringList& arguments,
                             const QString& script, const QString& shown) {
        const Timing ours =
            bench::timeProgram(cli + QStringList{QStringLiteral("equivalents")} + arguments,
                               options.runs, environment);
        const Timing reference = shell.writing().run(
            script + QStringLiteral("SELECT ") + shown + QStringLiteral(";") + drop, options.runs);
        const bool met = ours.ok() && reference.ok() && ours.seconds <= 1.5 * reference.seconds;
        table.row(QStringLiteral("%1, brex-cli end to end (%2 rows, %3 MB)")
                      .arg(name)
                      .arg(std::max(ours.lines - 1, 0))
                      .arg(ours.peakMb),
                  ours.seconds, reference.seconds, QStringLiteral("≤ 1.5×"), met);
    };
    const auto firstScreen = [&](const QString& name, const QString& statement) {
        const double ours = bench::timeStep(options.runs, [&] {
            auto rows = c.openResult(statement);
            for (int row = 0; row < ScreenRows && rows->hasRow(row); ++row)
                rows->value(row, 0);
        });
        const double best = shell.statementSeconds(
            statement + QStringLiteral(" LIMIT %1").arg(ScreenRows), options.runs);
        table.row(name + QStringLiteral(": first screen"), ours, best, QStringLiteral("≤ 0.3 s"),
                  ours <= 0.3);
    };

    // One source with a composition, by chemical composition with its ranking.
    const qint64 key = c.scalar(QStringLiteral("SELECT MIN(key_int) FROM vse WHERE zeme='CZE' "
                                               "AND cislo_int>27"))
                           .toLongLong();
    const equivalents::SourceGrade source = equivalents::gradesByKey(c, key).front();
    const auto stored =
        equivalents::readComposition(c, data::DatabaseKind::Ferrous, source.cislo_int);
    const equivalents::CompositionEntry entry =
        equivalents::entryOf(stored, data::DatabaseKind::Ferrous);
    int found = 0;
    const QString composition = recordedScript(c, [&] {
        found = equivalents::FillEquivalentsByComposition(
            c, tables,
            {source, &entry, data::DatabaseKind::Ferrous, stored.stupLeg, {}, QString()});
    });
    firstScreen(QStringLiteral("equivalents by composition (%1 found)").arg(found),
                QStringLiteral("SELECT * FROM ") + tables.found() +
                    QStringLiteral(" ORDER BY ki_pz,zeme,key_int"));
    compare(QStringLiteral("equivalents composition of key %1, ranked").arg(key),
            {QStringLiteral("composition"), QString::number(key)}, composition,
            QStringLiteral("ki_pz,zeme,norma,znacka,key_int,sp FROM ") + tables.found() +
                QStringLiteral(" ORDER BY zeme,key_int"));

    // A hundred marked sources, by similarity characters.
    QStringList keys;
    std::vector<equivalents::SourceGrade> sources;
    for (const auto& row : c.rows(QStringLiteral("SELECT key_int FROM vse WHERE zeme='CZE' AND "
                                                 "wer<>'' ORDER BY key_int LIMIT 100"))) {
        keys << row[0].toString();
        sources.push_back(equivalents::gradesByKey(c, row[0].toLongLong()).front());
    }
    const QString similarity = recordedScript(c, [&] {
        tables.createSimilarityTable(c, QString());
        equivalents::FillEquivalentsBySimilarity(c, tables, sources, {}, QString(),
                                                 QStringLiteral("NOT FOUND"));
        tables.indexFoundTable(c);
    });
    found = c.scalar(QStringLiteral("SELECT COUNT(*) FROM ") + tables.found()).toInt();
    firstScreen(QStringLiteral("equivalents by similarity of %1 sources (%2 rows)")
                    .arg(keys.size())
                    .arg(found),
                QStringLiteral("SELECT * FROM ") + tables.found() +
                    QStringLiteral(" ORDER BY klic,zeme,key_int"));
    compare(QStringLiteral("equivalents similarity of %1 sources").arg(keys.size()),
            QStringList{QStringLiteral("similarity")} + keys, similarity,
            QStringLiteral("ki_pz,zeme,norma,znacka,key_int,klic FROM ") + tables.found() +
                QStringLiteral(" ORDER BY klic,zeme,key_int"));
    tables.dropResults(c);
}

// --- the windows, in this process ---

results::WindowContext contextOf(db::Connection& c, const QString& temp)
{
    return {&c, QStringLiteral("9"), QString(), temp, 10, app::WindowKind::GradeTable};
}

// Every field of the rows a screen shows.
void readScreen(db::ResultSet& rows, int first)
{
    for (int row = std::max(first, 0); row < first + ScreenRows && rows.hasRow(row); ++row)
        for (int column = 0; column < rows.columnCount(); ++column)
            rows.value(row, column);
}

struct WindowRun {
    double firstScreen = -1;
    double counted = -1;
    double lastScreen = -1;
    double jump = -1;
    int rows = 0;
};

// A window as the program opens it: made, opened and its first screen read.
struct OpenedWindow {
    std::unique_ptr<results::CommandSet> commands;
    std::function<void()> close;
};

struct WindowKind {
    QString name;
    std::function<OpenedWindow(db::Connection&, const QString&)> open;
    QString best;  // the statement of the best plan for its rows, ordered as the window
    QString count; // the best plan for the number of its rows
    QString find;  // a designation the window finds and jumps to; empty for none
};

OpenedWindow gradeTable(db::Connection& c, const QString& temp,
                        const results::GradeTableCountries& countries,
                        const QString& filter = QString())
{
    auto window = std::make_unique<results::GradeTable>(contextOf(c, temp), countries);
    if (!window->open())
        throw std::runtime_error("the grade table did not open");
    if (!filter.isEmpty() && !window->Predej(filter))
        throw std::runtime_error("the filter found nothing");
    return {std::move(window), [] {}};
}

OpenedWindow searchWindow(db::Connection& c, const QString& temp, search::SearchMode mode,
                          const search::SearchCriteria& criteria)
{
    auto searchCore =
        std::make_shared<search::GradeSearch>(c, mode, QStringLiteral("9"), 1, QString());
    if (searchCore->run(criteria, {}) == 0)
        throw std::runtime_error("the search found nothing");
    auto window = std::make_unique<results::CommandSet>(contextOf(c, temp));
    window->open(searchCore->baseStatement());
    return {std::move(window), [searchCore] { searchCore->dropTables(); }};
}

OpenedWindow foundStandards(db::Connection& c, const QString& temp)
{
    auto found = std::make_shared<equivalents::FoundStandards>(c, QStringLiteral("9"), 1, temp);
    found->search(compositionEntry(), {});
    auto window = std::make_unique<results::CommandSet>(contextOf(c, temp));
    window->open(found->baseStatement());
    return {std::move(window), [found] { found->removeWorkingObjects(); }};
}

WindowRun runWindow(db::Connection& c, const WindowKind& kind)
{
    QTemporaryDir temp;
    WindowRun run;
    bench::Stopwatch clock;
    OpenedWindow window = kind.open(c, temp.path());
    db::ResultSet* rows = window.commands->rows();
    readScreen(*rows, 0);
    run.firstScreen = clock.seconds();
    while (!rows->countKnown())
        QThread::msleep(1);
    run.counted = clock.seconds();
    run.rows = rows->rowCount();

    bench::Stopwatch last;
    window.commands->setCurrentRow(rows->rowCount() - 1);
    readScreen(*rows, rows->rowCount() - ScreenRows);
    run.lastScreen = last.seconds();

    if (!kind.find.isEmpty()) {
        window.commands->ToggleFind(true);
        if (window.commands->Otevri_Vyhl_Rec(data::designationCondition(kind.find)) ==
            results::FindResult::Found) {
            bench::Stopwatch jump;
            window.commands->Najdi_Dalsi();
            readScreen(*window.commands->rows(), window.commands->currentRow() - ScreenRows / 2);
            run.jump = jump.seconds();
        }
    }
    window.commands->unload();
    window.commands.reset();
    window.close();
    return run;
}

void runWindows(const Table& table, const Options& options, db::Connection& c,
                const ReferenceShell& shell)
{
    const BestPlans best(shell);
    const auto kind = data::DatabaseKind::Ferrous;
    const QString x5 = best.designation(QStringLiteral("X5"), QStringLiteral("X6"));
    const QString x5crni = best.designation(QStringLiteral("X5CRNI"), QStringLiteral("X5CRNJ"));
    const QString din = best.standard(QStringLiteral("DIN"), QStringLiteral("17440"));
    const std::vector<WindowKind> windows = {
        {QStringLiteral("grade table, all countries"),
         [kind](db::Connection& c, const QString& t) {
             return gradeTable(c, t, results::GradeTableCountries::all(kind));
         },
         best.gradeTable(QString()), QStringLiteral("SELECT COUNT(*) FROM vse"),
         QStringLiteral("X5CrNi1810*")},
        {QStringLiteral("grade table CZE, DEU"),
         [kind](db::Connection& c, const QString& t) {
             return gradeTable(c, t,
                               *results::GradeTableCountries::fromChoice(
                                   kind, QStringLiteral("(zeme='CZE' OR zeme='DEU')")));
         },
         best.gradeTable(QStringLiteral(" WHERE zeme IN ('CZE','DEU')")),
         QStringLiteral("SELECT COUNT(*) FROM vse WHERE zeme IN ('CZE','DEU')"),
         QStringLiteral("X5CrNi*")},
        {QStringLiteral("grade table, all countries, filter designation X5*"),
         [kind](db::Connection& c, const QString& t) {
             return gradeTable(c, t, results::GradeTableCountries::all(kind),
                               data::designationCondition(QStringLiteral("X5*")));
         },
         x5, BestPlans::count(x5), QString()},
        {QStringLiteral("search window, designation X5CrNi*"),
         [](db::Connection& c, const QString& t) {
             return searchWindow(c, t, search::SearchMode::Designation,
                                 {QStringLiteral("X5CrNi*"), QString(), QString()});
         },
         x5crni, BestPlans::count(x5crni), QStringLiteral("X5CrNi18*")},
        {QStringLiteral("search window, standard DIN 17440"),
         [](db::Connection& c, const QString& t) {
             return searchWindow(c, t, search::SearchMode::Standard,
                                 {QString(), QStringLiteral("DIN"), QStringLiteral("17440")});
         },
         din, BestPlans::count(din), QString()},
        {QStringLiteral("found standards, composition ") + CompositionTyped,
         [](db::Connection& c, const QString& t) { return foundStandards(c, t); },
         best.composition(), BestPlans::count(best.composition()), QString()},
    };
    for (const WindowKind& window : windows) {
        std::vector<double> first, counted, last, jump;
        int rows = 0;
        try {
            for (int i = 0; i < options.runs; ++i) {
                const WindowRun run = runWindow(c, window);
                first.push_back(run.firstScreen);
                counted.push_back(run.counted);
                last.push_back(run.lastScreen);
                jump.push_back(run.jump);
                rows = run.rows;
            }
        } catch (const std::exception& error) {
            table.row(window.name + QStringLiteral(": ") + QString::fromLocal8Bit(error.what()), -1,
                      -1, QString(), false);
            continue;
        }
        const QString name = window.name + QStringLiteral(" (%1 rows)").arg(rows);
        const double firstScreen = bench::median(first);
        table.row(name + QStringLiteral(": first screen"), firstScreen,
                  shell.statementSeconds(BestPlans::firstScreen(window.best), options.runs),
                  QStringLiteral("≤ 0.3 s"), firstScreen <= 0.3);
        table.row(name + QStringLiteral(": row count known"), bench::median(counted),
                  shell.statementSeconds(window.count, options.runs),
                  QStringLiteral("after the first screen"), std::nullopt);
        const double lastScreen = bench::median(last);
        table.row(name + QStringLiteral(": last screen"), lastScreen,
                  shell.statementSeconds(BestPlans::lastScreen(window.best), options.runs),
                  QStringLiteral("≤ 0.1 s"), lastScreen <= 0.1);
        if (!window.find.isEmpty()) {
            const double jumped = bench::median(jump);
            table.row(name + QStringLiteral(": jump to the next found row"), jumped, -1,
                      QStringLiteral("≤ 0.1 s"), jumped >= 0 && jumped <= 0.1);
        }
    }
    const long peak = bench::peakMemoryMb();
    table.note(QStringLiteral("peak memory of the windows above (MB)"), QString::number(peak),
               QStringLiteral("< 150 MB"), peak < 150);
}

Options parse(const QStringList& arguments)
{
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const QString next = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (a == QLatin1String("--grades"))
            options.grades = next.toLongLong(), ++i;
        else if (a == QLatin1String("--folder"))
            options.folder = next, ++i;
        else if (a == QLatin1String("--runs"))
            options.runs = next.toInt(), ++i;
        else if (a == QLatin1String("--postgres"))
            options.postgres = true;
        else if (a == QLatin1String("--postgres-only"))
            options.postgres = options.postgresOnly = true;
        else if (a == QLatin1String("--equivalents-only"))
            options.equivalentsOnly = true;
        else if (a == QLatin1String("--equivalents"))
            options.equivalents = true;
        else if (a == QLatin1String("--mechanical"))
            options.mechanical = true;
        else if (a == QLatin1String("--mechanical-only"))
            options.mechanical = options.mechanicalOnly = true;
        else if (a == QLatin1String("--update"))
            options.update = true;
        else if (a == QLatin1String("--update-only"))
            options.update = options.updateOnly = true;
        else if (a == QLatin1String("--processor-time"))
            options.processorTime = true;
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    Options options = parse(application.arguments());
    if (options.folder.isEmpty() || options.grades <= 0 || options.runs <= 0) {
        std::fprintf(
            stderr,
            "usage: bench_speed --grades N --folder DIR [--postgres | --postgres-only] [--runs R] "
            "[--equivalents | --equivalents-only] [--mechanical | --mechanical-only] "
            "[--update | --update-only] [--processor-time]\n");
        return 2;
    }
    QDir().mkpath(options.folder);
    std::vector<db::Backend> backends;
    if (!options.postgresOnly)
        backends.push_back(db::Backend::Sqlite);
    if (options.postgres)
        backends.push_back(db::Backend::Postgres);
    BackendFigures figures;
    for (const db::Backend backend : backends) {
        const db::ConnectionParams server = serverOf(options, backend);
        ensureDatabase(server, options);
        const ReferenceShell shell =
            backend == db::Backend::Sqlite
                ? ReferenceShell::sqlite(
                      QDir(options.folder).filePath(server.physicalName(Ferrous)))
                : ReferenceShell::postgres(server, Ferrous);
        // A server's work is not in our processes' processor time: its figures stay wall clock.
        const bool processorTime = options.processorTime && backend == db::Backend::Sqlite;
        bench::useClock(processorTime ? bench::Clock::Processor : bench::Clock::Wall);
        const Table table(options.grades,
                          backend == db::Backend::Postgres ? QStringLiteral("PostgreSQL")
                          : processorTime ? QStringLiteral("SQLite (processor time)")
                                          : QStringLiteral("SQLite"),
                          backend, figures);
        auto connection = db::Connection::open(server.withDatabase(Ferrous));
        prepareSession(*connection);
        if (!options.equivalentsOnly && !options.mechanicalOnly && !options.updateOnly) {
            if (backend == db::Backend::Sqlite)
                runStart(table, options);
            runSearches(table, options, server, shell);
            runWindows(table, options, *connection, shell);
        }
        if ((options.equivalents || options.equivalentsOnly) && !options.updateOnly)
            runEquivalents(table, options, server, shell, *connection);
        if (options.mechanical && !options.updateOnly) {
            const QTemporaryDir temp;
            for (const bench::Figure& f :
                 bench::measureMechanical(*connection, shell, temp.path(), options.runs))
                table.row(f.name, f.ours, f.best, f.goal, f.met);
        }
        // Last: it replaces the data the others read.
        if (options.update) {
            connection.reset();
            QStringList environment;
            const QStringList cli = cliCommand(server, environment);
            const QTemporaryDir temp(
                QDir(options.folder).filePath(QStringLiteral("update-XXXXXX")));
            for (const bench::Figure& f :
                 bench::measureUpdate(server, shell, cli, environment, temp.path(), options.runs))
                table.row(f.name, f.ours, f.best, f.goal, f.met);
        }
    }
    figures.printComparison(options.grades, !options.processorTime);
    return 0;
}
