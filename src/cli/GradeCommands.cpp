/*
 * Runs the grade listing and the searches by designation and by standard. Each command reads
 * --countries, builds one SQL statement through the data query builders and hands it to
 * printQuery. printQuery either writes a report or prints the rows in the chosen format. The two
 * searches also pass a callback that, when nothing is printed, looks up the nearest designations
 * or standards and writes them to the error stream, so standard output carries only rows.
 */
#include "GradeCommands.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "CountrySelection.h"
#include "TablePrinter.h"
#include "data/GradeQueries.h"
#include "report/ReportRows.h"
#include "search/DesignationSuggestions.h"
#include "search/StandardSuggestions.h"

#include <QCommandLineParser>

#include <functional>

namespace cli
{
namespace
{

const QString KindOption = QStringLiteral("kind");
const QString NumberOption = QStringLiteral("number");

// What a search that finds nothing offers instead: the nearest designations, on standard error.
using NothingFound = std::function<void(db::Connection&)>;

// The windows copy such a result into a working table of their own; here it is read straight
// from the data as the server sends it, and nothing is written.
int printQuery(CommandContext& context, const QString& statement,
               const std::optional<ReportRequest>& report, const NothingFound& nothingFound = {})
{
    auto connection = context.openDatabase();
    // With a report requested, the statement goes to the report writer and nothing is printed, so
    // nothingFound is never called.
    if (report)
        return writeReportFile(*connection,
                               report::reportOfGradeQuery(statement, context.jazykData()), *report,
                               context);
    try {
        // The callback runs only when printRows returns 0 and one was given; a default-constructed
        // NothingFound is empty and tests false.
        if (printRows(*connection, statement, context.out(), context.options().format) == 0 &&
            nothingFound)
            nothingFound(*connection);
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    }
    return 0;
}

// The search window's statement for a criterion, over the chosen countries or every country of
// the database.
int printSearch(CommandContext& context, const CountrySelection& countries,
                const QString& criterion, const std::optional<ReportRequest>& report,
                const NothingFound& nothingFound = {})
{
    return printQuery(context,
                      data::gradeSearchQuery(context.server().backend, context.jazykData(),
                                             data::countryCondition(countries.codes), criterion),
                      report, nothingFound);
}

// "Did you mean:" and then "  42CrMo4 (CZE, DEU)", one designation or standard a line.
void printSuggestions(const std::vector<search::Suggestion>& suggestions, const QString& typed,
                      QTextStream& err)
{
    // No suggestions means nothing is printed, not even the "Nothing found" line.
    if (suggestions.empty())
        return;
    // The typed text is quoted back so the user sees what was searched for.
    err << QStringLiteral("Nothing found for \"%1\". Did you mean:").arg(typed) << Qt::endl;
    for (const search::Suggestion& s : suggestions)
        err << QStringLiteral("  %1 (%2)")
                   .arg(s.designation, s.countries.join(QStringLiteral(", ")))
            << Qt::endl;
}

} // namespace

void GradesCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(CountrySelection::option());
    parser.addOptions(reportOptions());
}

int GradesCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    const data::DatabaseKind kind = context.options().database;
    const CountrySelection countries = CountrySelection::read(arguments.options, kind);
    arguments.expectAtMost(0);
    // countries.codes is empty when all countries are wanted, and countryCondition is built from
    // it either way.
    return printQuery(
        context,
        data::gradeTableQuery(kind, context.jazykData(), data::countryCondition(countries.codes)),
        reportRequest(arguments));
}

void DesignationSearchCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(CountrySelection::option());
    parser.addOptions(reportOptions());
    parser.addPositionalArgument(
        QStringLiteral("PATTERN"),
        QStringLiteral("The designation, with or without blanks and dashes; * stands for any "
                       "characters (X5CrNi*)."));
}

int DesignationSearchCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    const CountrySelection countries =
        CountrySelection::read(arguments.options, context.options().database);
    arguments.expectAtMost(1);
    const QString typed = arguments.positional.value(0);
    const QString criterion =
        data::designationCondition(typed, data::spanishDotsAmong(countries.codes));
    // An empty condition is refused as a usage error instead of being placed into the search
    // statement.
    if (criterion.isEmpty())
        throw UsageError(QStringLiteral("search designation needs a pattern"));
    return printSearch(
        context, countries, criterion, reportRequest(arguments), [&](db::Connection& connection) {
            printSuggestions(search::designationSuggestions(connection, typed, countries.codes),
                             typed, context.err());
        });
}

void StandardSearchCommand::describe(QCommandLineParser& parser) const
{
    parser.addOptions({
        {KindOption, QStringLiteral("The kind of standard (ČSN, DIN, EN …)."),
         QStringLiteral("KIND")},
        {NumberOption, QStringLiteral("The number of the standard (17440)."),
         QStringLiteral("NUMBER")},
    });
    parser.addOption(CountrySelection::option());
    parser.addOptions(reportOptions());
}

int StandardSearchCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    const CountrySelection countries =
        CountrySelection::read(arguments.options, context.options().database);
    arguments.expectAtMost(0);
    const QString kind = arguments.options.value(KindOption);
    const QString number = arguments.options.value(NumberOption);
    // The check is made on the condition that is built, not on the options themselves: an empty
    // result is refused with the hint to give --kind or --number.
    const QString criterion = data::standardCondition(kind, number);
    if (criterion.isEmpty())
        throw UsageError(QStringLiteral("search standard needs --kind or --number"));
    return printSearch(
        context, countries, criterion, reportRequest(arguments), [&](db::Connection& connection) {
            printSuggestions(search::standardSuggestions(connection, kind, number, countries.codes),
                             (kind + QLatin1Char(' ') + number).trimmed(), context.err());
        });
}

} // namespace cli
