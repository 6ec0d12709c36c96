/*
 * Runs the two equivalents searches. Both resolve their SOURCE arguments to grades and open a
 * RunTables, whose working tables are named by this process. The equivalents library fills those
 * tables, and the command then either writes a report from the print table or prints the found
 * table. The similarity search takes several sources and the composition search takes one,
 * comparing either the source's stored composition or one given with --entry; --explain adds a
 * reason to each row. Database errors turn into CommandFailed carrying the server's message.
 */
#include "EquivalentsCommands.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "CompositionSearchCommand.h"
#include "CountrySelection.h"
#include "GradeSource.h"
#include "TablePrinter.h"
#include "app/TextTable.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionFill.h"
#include "equivalents/EquivalentExplanation.h"
#include "equivalents/EquivalentTables.h"
#include "equivalents/SimilarityFill.h"
#include "equivalents/SourceComposition.h"
#include "equivalents/SourceGrades.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace cli
{
namespace
{

using equivalents::SourceGrade;

// The working tables of this run: a workstation number no program registers (they count
// from 1) and the process number as the window, dropped when the command ends.
class RunTables
{
public:
    // The modulo keeps the window within six digits: pid 12345678 gives window 345678.
    explicit RunTables(db::Connection& connection)
        : m_connection(connection),
          m_tables(QStringLiteral("0"),
                   static_cast<int>(QCoreApplication::applicationPid() % 1000000))
    {
    }
    // Runs on every exit from the command, whether by return or by a throw, so the result tables
    // are dropped at the end of each run.
    ~RunTables() { m_tables.dropResults(m_connection); }
    // Copying is forbidden so the tables are dropped only once.
    RunTables(const RunTables&) = delete;
    RunTables& operator=(const RunTables&) = delete;
    const equivalents::EquivalentTables& tables() const { return m_tables; }

private:
    db::Connection& m_connection;
    equivalents::EquivalentTables m_tables;
};

QCommandLineOption entryOption()
{
    return QCommandLineOption(
        QStringLiteral("entry"),
        QStringLiteral("The composition to compare with instead of the source's, as "
                       "\"C=0.38-0.45;Cr=0.9-1.2\" (either limit may be left out)."),
        QStringLiteral("LIMITS"));
}

QCommandLineOption explainOption()
{
    return QCommandLineOption(QStringLiteral("explain"),
                              QStringLiteral("Say for every grade found why it has its "
                                             "accuracy grade (column why)."));
}

// The groups of the report window: the source grade, its equivalents, the end of the group.
int writeGroups(db::Connection& connection, const equivalents::EquivalentTables& tables,
                const equivalents::PrintGroups& groups, const ReportRequest& report,
                CommandContext& context)
{
    // The print table must be filled before the report reads it in printOrder.
    tables.fillPrintTable(connection, groups);
    return writeReportFile(
        connection, {tables.print(), equivalents::EquivalentTables::printOrder()}, report, context);
}

int similarity(db::Connection& connection, const std::vector<SourceGrade>& sources,
               const CountrySelection& countries, CommandContext& context,
               const std::optional<ReportRequest>& report)
{
    // Created first, so the drop still runs when any later step throws.
    const RunTables run(connection);
    const equivalents::EquivalentTables& tables = run.tables();
    tables.createSimilarityTable(connection, context.jazykData());
    equivalents::FillEquivalentsBySimilarity(connection, tables, sources, countries.codes,
                                             context.jazykData(), app::txt(415));
    if (report)
        return writeGroups(connection, tables, {context.jazykData()}, *report, context);
    // Without a report, the found table is printed ordered by klic, then zeme and key_int, so the
    // rows of each klic stay together.
    printRows(connection,
              QStringLiteral("SELECT ki_pz,zeme,norma,znacka,key_int,klic FROM ") + tables.found() +
                  QStringLiteral(" ORDER BY klic,zeme,key_int"),
              context.out(), context.options().format);
    return 0;
}

// The inputs of one composition search; its references point at locals of
// CompositionEquivalentsCommand::run, which outlive the call.
struct CompositionRun {
    const SourceGrade& source;
    const equivalents::CompositionEntry& entry;
    int stupLeg;
    bool explain;
    const std::optional<ReportRequest>& report;
};

int composition(db::Connection& connection, const CompositionRun& r,
                const CountrySelection& countries, CommandContext& context)
{
    const data::DatabaseKind kind = context.options().database;
    const RunTables run(connection);
    const equivalents::EquivalentTables& tables = run.tables();
    // The returned count decides below whether a not-found row is printed.
    const int found = equivalents::FillEquivalentsByComposition(
        connection, tables,
        {r.source, &r.entry, kind, r.stupLeg, countries.codes, context.jazykData()});
    if (r.report)
        return writeGroups(connection, tables,
                           {context.jazykData(), true, r.source.key_int, equivalents::WidestGrade},
                           *r.report, context);
    QStringList columns{QStringLiteral("ki_pz"),   QStringLiteral("zeme"),
                        QStringLiteral("norma"),   QStringLiteral("znacka"),
                        QStringLiteral("key_int"), QStringLiteral("sp")};
    if (r.explain)
        columns << QStringLiteral("why");
    TablePrinter printer(context.out(), context.options().format, columns);
    // With nothing found, one row stands for the source: its key_int, "---", app::txt(415) for
    // norma and znacka, key_int 0 and an empty sp. With --explain an empty why is added so the row
    // still matches the header.
    if (found == 0) {
        std::vector<QVariant> notFound{
            r.source.key_int, QStringLiteral("---"), app::txt(415), app::txt(415), 0, QVariant()};
        if (r.explain)
            notFound.emplace_back();
        printer.row(notFound);
    }
    connection.forEachRow(
        QStringLiteral("SELECT ki_pz,zeme,norma,znacka,key_int,sp,cislo_int "
                       "FROM ") +
            tables.found() + QStringLiteral(" ORDER BY zeme,key_int"),
        [&](const db::Connection::Row& row) {
            // The statement's last column, cislo_int, is left out of the printed values: seven
            // columns give the six of the header. With --explain that seventh value selects the
            // grade whose composition is read.
            std::vector<QVariant> values(row.begin(), row.end() - 1);
            if (r.explain)
                values.emplace_back(equivalents::explanationText(equivalents::explainEquivalent(
                    r.entry, equivalents::readComposition(connection, kind, row.back().toInt()))));
            printer.row(values);
        });
    printer.finish();
    return 0;
}

} // namespace

void SimilarityEquivalentsCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(CountrySelection::option());
    parser.addOptions(reportOptions());
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 QStringLiteral("A grade by key_int or as COUNTRY:DESIGNATION "
                                                "(\"CZE:12 050\"); several may follow."),
                                 QStringLiteral("SOURCE…"));
}

int SimilarityEquivalentsCommand::run(const CommandArguments& arguments,
                                      CommandContext& context) const
{
    // Set first, ahead of every app::txt call of this command.
    app::setCurrentLanguage(context.options().jazyk);
    const CountrySelection countries =
        CountrySelection::read(arguments.options, context.options().database);
    // There is no expectAtMost here, because any number of sources is allowed.
    if (arguments.positional.isEmpty())
        throw UsageError(QStringLiteral("equivalents similarity needs a SOURCE"));
    const std::optional<ReportRequest> report = reportRequest(arguments);
    auto connection = context.openDatabase();
    try {
        std::vector<SourceGrade> sources;
        // Each argument may resolve to several grades; all of them are kept, in argument order.
        for (const QString& source : arguments.positional)
            for (SourceGrade& grade : resolveSource(*connection, source))
                sources.push_back(std::move(grade));
        return similarity(*connection, sources, countries, context, report);
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    }
}

void CompositionEquivalentsCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(CountrySelection::option());
    parser.addOption(entryOption());
    parser.addOption(explainOption());
    parser.addOptions(reportOptions());
    parser.addPositionalArgument(QStringLiteral("SOURCE"),
                                 QStringLiteral("A grade by key_int or as COUNTRY:DESIGNATION "
                                                "(\"CZE:15 142\")."));
}

int CompositionEquivalentsCommand::run(const CommandArguments& arguments,
                                       CommandContext& context) const
{
    app::setCurrentLanguage(context.options().jazyk);
    const data::DatabaseKind kind = context.options().database;
    const CountrySelection countries = CountrySelection::read(arguments.options, kind);
    arguments.expectAtMost(1);
    if (arguments.positional.isEmpty())
        throw UsageError(QStringLiteral("equivalents composition needs a SOURCE"));
    const std::optional<ReportRequest> report = reportRequest(arguments);
    std::optional<equivalents::CompositionEntry> entered;
    // --entry is parsed and checked before the database is opened, so a bad LIMITS fails without a
    // connection.
    if (arguments.options.isSet(entryOption())) {
        entered.emplace(data::elementList(kind));
        parseCompositionLimits(arguments.options.value(entryOption()), *entered);
        // An --entry that sets no element at all is a usage error, reported with app::txt(2550).
        if (entered->isEmpty())
            throw UsageError(app::txt(2550));
    }
    auto connection = context.openDatabase();
    try {
        // Only the first grade the argument resolves to is searched.
        const SourceGrade source = resolveSource(*connection, arguments.positional.first()).front();
        if (!source.hasComposition())
            throw CommandFailed(app::txt(666));
        const equivalents::StoredComposition stored =
            equivalents::readComposition(*connection, kind, source.cislo_int);
        // --entry, when given, replaces the stored composition; stored.stupLeg is passed on in
        // either case.
        const equivalents::CompositionEntry entry =
            entered ? *entered : equivalents::entryOf(stored, kind);
        // The source's own composition may still give an empty entry, which fails the same way as
        // a source without any composition.
        if (entry.isEmpty())
            throw CommandFailed(app::txt(666));
        return composition(
            *connection,
            {source, entry, stored.stupLeg, arguments.options.isSet(explainOption()), report},
            countries, context);
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    }
}

} // namespace cli
