/*
 * Implements the check command, which takes one heat analysis and lists the grades it meets. The
 * command registers the country selection, --near and one ANALYSIS argument with the parser. At
 * run it reads the database kind and countries, then parses the analysis text. A parse error or an
 * analysis without elements is rejected as a UsageError, so the program ends with status 2.
 * Otherwise it opens the database, lets checkGrades pick and order the grades, and prints one
 * table row per grade; a database error becomes CommandFailed, status 1.
 */
#include "AnalysisCheckCommand.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "CountrySelection.h"
#include "TablePrinter.h"
#include "analysis/AnalysisCheck.h"
#include "analysis/HeatAnalysis.h"

#include <QCommandLineParser>

namespace cli
{
namespace
{

const QString NearOption = QStringLiteral("near");

} // namespace

void AnalysisCheckCommand::describe(QCommandLineParser& parser) const
{
    parser.addOption(CountrySelection::option());
    parser.addOption({NearOption, QStringLiteral("Also the grades the heat fails by one element, "
                                                 "with that element named.")});
    parser.addPositionalArgument(
        QStringLiteral("ANALYSIS"),
        QStringLiteral("Each measured element with its value in percent, joined by semicolons: "
                       "\"C=0.42;Si=0.25;Mn=0.75\"; a decimal point or comma."));
}

int AnalysisCheckCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    const data::DatabaseKind kind = context.options().database;
    const CountrySelection countries = CountrySelection::read(arguments.options, kind);
    arguments.expectAtMost(1);
    const bool near = arguments.options.isSet(NearOption);
    // HeatAnalysis is built here with the kind so that the variable still exists after the try
    // block, where it is overwritten by the parsed value.
    analysis::HeatAnalysis heat(kind);
    try {
        // With no positional argument, value(0) gives an empty string; whatever parse makes of it,
        // an analysis with no elements ends in the usage error below.
        heat = analysis::HeatAnalysis::parse(kind, arguments.positional.value(0));
    } catch (const analysis::AnalysisError& e) {
        // An AnalysisError is turned into UsageError so that a malformed analysis counts as a bad
        // command line (status 2), not a failed command.
        throw UsageError(QString::fromStdString(e.what()));
    }
    if (heat.isEmpty())
        throw UsageError(QStringLiteral("check needs an analysis, for example "
                                        "\"C=0.42;Si=0.25;Mn=0.75\""));

    auto connection = context.openDatabase();
    std::vector<analysis::CheckedGrade> grades;
    try {
        // NearMisses::Listed is chosen only with --near, so grades failed by one element are
        // returned only when the extra column below exists to name that element.
        grades =
            analysis::checkGrades(*connection, heat, countries.codes,
                                  near ? analysis::NearMisses::Listed : analysis::NearMisses::Left);
    } catch (const db::DbError& e) {
        // The server's message is collapsed to one line, as every failure is reported as a single
        // line.
        throw CommandFailed(e.serverMessage().simplified());
    }
    QStringList columns = {QStringLiteral("key_int"), QStringLiteral("zeme"),
                           QStringLiteral("norma"), QStringLiteral("znacka"),
                           QStringLiteral("rezerva")};
    // The column is added only with --near, so each row's width matches the header: five cells
    // normally, six with --near.
    if (near)
        columns << QStringLiteral("prvek");
    TablePrinter printer(context.out(), context.options().format, columns);
    for (const analysis::CheckedGrade& grade : grades) {
        std::vector<QVariant> row = {grade.key(), grade.column(QStringLiteral("zeme")),
                                     grade.column(QStringLiteral("norma")),
                                     grade.column(QStringLiteral("znacka")),
                                     analysis::shownMargin(grade.fit.smallestMargin.value_or(0))};
        if (near)
            row.push_back(grade.fit.failingElement.isEmpty() ? QVariant()
                                                             : QVariant(grade.fit.failingElement));
        printer.row(row);
    }
    printer.finish();
    return 0;
}

} // namespace cli
