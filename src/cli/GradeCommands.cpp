#include "GradeCommands.h"

#include "ArgumentList.h"
#include "CliErrors.h"
#include "CommandContext.h"
#include "CompositionSearchCommand.h"
#include "CountrySelection.h"
#include "TablePrinter.h"
#include "data/GradeQueries.h"

namespace cli
{
namespace
{

// The windows copy such a result into a working table of their own; here it is read straight
// from the data as the server sends it, and nothing is written.
int printQuery(CommandContext& context, const QString& statement)
{
    auto connection = context.openDatabase();
    try {
        printRows(*connection, statement, context.out(), context.options().format);
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    }
    return 0;
}

} // namespace

int GradesCommand::run(ArgumentList& arguments, CommandContext& context)
{
    const data::DatabaseKind kind = context.options().database;
    const CountrySelection countries = CountrySelection::take(arguments, kind);
    arguments.expectNothingLeft();
    return printQuery(context, data::gradeTableQuery(kind, context.jazykData(),
                                                     data::countryCondition(countries.codes)));
}

int SearchCommand::run(ArgumentList& arguments, CommandContext& context)
{
    const QString mode = arguments.takePositional();
    if (mode == QLatin1String("composition"))
        return runCompositionSearch(arguments, context);
    const CountrySelection countries =
        CountrySelection::take(arguments, context.options().database);
    QString criterion;
    if (mode == QLatin1String("designation")) {
        const QString pattern = arguments.takePositional();
        criterion = data::designationCondition(pattern, countries.listText());
        if (criterion.isEmpty())
            throw UsageError(QStringLiteral("search designation needs a pattern"));
    } else if (mode == QLatin1String("standard")) {
        const QString kind = arguments.takeOption(QStringLiteral("--kind")).value_or(QString());
        const QString number = arguments.takeOption(QStringLiteral("--number")).value_or(QString());
        criterion = data::standardCondition(kind, number, countries.listText());
        if (criterion.isEmpty())
            throw UsageError(QStringLiteral("search standard needs --kind or --number"));
    } else {
        throw UsageError(QStringLiteral("search needs designation, standard or composition"));
    }
    arguments.expectNothingLeft();
    const QStringList codes = countries.all ? data::searchAllCountryCodes() : countries.codes;
    return printQuery(context, data::gradeSearchQuery(context.jazykData(),
                                                      data::countryCondition(codes), criterion));
}

} // namespace cli
