/*
 * Implements search composition, which finds grades by element ranges. The LIMITS text is split
 * into ELEMENT=MIN-MAX items and written, with decimal commas, into a CompositionEntry that holds
 * one row per element of the database kind. compositionCondition then turns the entry into a
 * condition. An empty condition is a usage error. Otherwise the matching grades are either printed
 * as a table or, when a report is asked for, written to a report file. Database errors at that
 * stage become CommandFailed.
 */
#include "CompositionSearchCommand.h"
#include "report/ReportRows.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "CountrySelection.h"
#include "TablePrinter.h"
#include "data/SystemSchema.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionSearch.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace cli
{
namespace
{

// A limit as the entry grid holds it: digits with a decimal comma.
QString typedLimit(const QString& element, const QString& text)
{
    // The pattern admits digits with at most one point or comma, and also the empty string, which
    // stands for a left-out limit; a non-empty text must also be accepted by limitValue.
    static const QRegularExpression number(QStringLiteral("^[0-9]*([.,][0-9]*)?$"));
    const QString trimmed = text.trimmed();
    if (!number.match(trimmed).hasMatch() ||
        (!trimmed.isEmpty() && !equivalents::limitValue(trimmed)))
        throw UsageError(QStringLiteral("%1: \"%2\" is not a limit in percent").arg(element, text));
    QString typed = trimmed;
    // "0.25" becomes "0,25", the form the entry grid holds.
    typed.replace(QLatin1Char('.'), QLatin1Char(','));
    return typed;
}

} // namespace

void parseCompositionLimits(const QString& limits, equivalents::CompositionEntry& entry)
{
    // SkipEmptyParts drops ";;", and items of only spaces are skipped below, so stray separators
    // are harmless.
    for (const QString& item : limits.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (item.trimmed().isEmpty())
            continue;
        const qsizetype equals = item.indexOf(QLatin1Char('='));
        // The dash is searched only after the "=": "Mn=-1.8" gives an empty minimum and "1.8", and
        // "Cr=0.9-" gives "0.9" and an empty maximum. A negative number cannot be written, since
        // its sign would be taken as the separator.
        const qsizetype dash = item.indexOf(QLatin1Char('-'), equals + 1);
        if (equals < 0 || dash < 0)
            throw UsageError(
                QStringLiteral("\"%1\" is not ELEMENT=MIN-MAX (either limit may be left out)")
                    .arg(item.trimmed()));
        const QString element = item.left(equals).trimmed();
        const int row = entry.rowOf(element);
        // rowOf is negative for any element the database kind does not list.
        if (row < 0)
            throw UsageError(QStringLiteral("the database has no element \"%1\"").arg(element));
        const QString minimum = typedLimit(element, item.mid(equals + 1, dash - equals - 1));
        const QString maximum = typedLimit(element, item.mid(dash + 1));
        // "C=-" names an element but no limit and is refused.
        if (minimum.isEmpty() && maximum.isEmpty())
            throw UsageError(QStringLiteral("%1: give a minimum, a maximum or both").arg(element));
        // Both columns are written, an empty one included.
        entry.setLimit(row, equivalents::LimitColumn::Minimum, minimum);
        entry.setLimit(row, equivalents::LimitColumn::Maximum, maximum);
        // The order is checked only after both limits are in the row.
        if (entry.minimumExceedsMaximum(row))
            throw UsageError(QStringLiteral("%1: the minimum is above the maximum").arg(element));
    }
}

void CompositionSearchCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(CountrySelection::option());
    parser.addOptions(reportOptions());
    parser.addPositionalArgument(
        QStringLiteral("LIMITS"),
        QStringLiteral("Each element with its range in percent, joined by semicolons: "
                       "\"C=0.2-0.3;Mn=-1.8;Cr=0.9-\" (both limits, a maximum only, a minimum "
                       "only); a decimal point or comma."));
}

int CompositionSearchCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    const data::DatabaseKind kind = context.options().database;
    const CountrySelection countries = CountrySelection::read(arguments.options, kind);
    arguments.expectAtMost(1);
    equivalents::CompositionEntry entry(data::elementList(kind));
    parseCompositionLimits(arguments.positional.value(0), entry);
    const QString condition = equivalents::compositionCondition(entry);
    // Limits that leave no condition, such as a missing or blank LIMITS argument, are a usage
    // error rather than a search for all grades.
    if (condition.isEmpty())
        throw UsageError(QStringLiteral("search composition needs LIMITS, for example "
                                        "\"C=0.2-0.3;Mn=-1.8\" (brex-cli search composition "
                                        "--help describes them)"));
    const std::optional<ReportRequest> report = reportRequest(arguments);

    auto connection = context.openDatabase();
    try {
        // The program makes this view at every login; a database that was never opened by
        // it gets it here.
        data::schema::ensureGradesWithComposition(*connection, kind);
        // With a report request, the same query is written to a file and that call's status is
        // returned; otherwise the rows are printed and the status is 0.
        if (report)
            return writeReportFile(*connection,
                                   report::reportOfGradeQuery(equivalents::compositionSearchQuery(
                                                                  condition, countries.codes),
                                                              context.jazykData()),
                                   *report, context);
        printRows(*connection, equivalents::compositionSearchQuery(condition, countries.codes),
                  context.out(), context.options().format);
    } catch (const db::DbError& e) {
        // A failure while creating the view, building the report or running the query becomes
        // CommandFailed, status 1.
        throw CommandFailed(e.serverMessage().simplified());
    }
    return 0;
}

} // namespace cli
