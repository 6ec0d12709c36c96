/*
 * Reads and checks the options of the synth command, then hands them to demo::SynthBuilder, which
 * builds the database while its progress lines go to the error stream. A one-line summary of the
 * result follows on the same stream. Errors from the build become CommandFailed: a refusal to
 * replace an existing database gets a hint about --force, and a database error gives the server's
 * message.
 */
#include "SynthCommand.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "DemoCommand.h"
#include "demo/DemoBuilder.h"
#include "demo/SynthBuilder.h"

#include <QCommandLineParser>

namespace cli
{
namespace
{

const QString GradesOption = QStringLiteral("grades");
const QString SeedOption = QStringLiteral("seed");
const QString ForceOption = QStringLiteral("force");
// The upper bound for --grades, checked after parsing: --grades 2000000001 passes positiveNumber
// and then fails here.
constexpr qint64 MostGrades = 2000000000;

// A value that is missing, not a whole number ("12abc"), zero or negative throws UsageError, so
// callers only ever get a value of 1 or more.
qint64 positiveNumber(const QCommandLineParser& parser, const QString& option)
{
    bool ok = false;
    const qint64 value = parser.value(option).toLongLong(&ok);
    if (!ok || value <= 0)
        throw UsageError(QStringLiteral("--%1 needs a positive whole number").arg(option));
    return value;
}

} // namespace

void SynthCommand::describe(QCommandLineParser& parser) const
{
    parser.addOptions({
        {GradesOption,
         QStringLiteral("How many grades to generate (required, at most %1).").arg(MostGrades),
         QStringLiteral("N")},
        {SeedOption,
         QStringLiteral("The seed of the generator; the same seed gives the same data."),
         QStringLiteral("S")},
        {ForceOption, QStringLiteral("Replace a database that is already there.")},
    });
}

int SynthCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    demo::SynthOptions options;
    options.grades = positiveNumber(arguments.options, GradesOption);
    if (options.grades > MostGrades)
        throw UsageError(QStringLiteral("--grades is limited to %1").arg(MostGrades));
    if (arguments.options.isSet(SeedOption))
        options.seed = static_cast<quint64>(positiveNumber(arguments.options, SeedOption));
    options.replace = arguments.options.isSet(ForceOption);
    // No positional words are accepted. This check runs after the option checks, so a bad option
    // is reported first.
    arguments.expectAtMost(0);
    options.factsFolder = DemoCommand::factsFolder();
    options.kind = context.options().database;
    // The lambda captures the context by reference, which holds because the builder runs and
    // finishes within this call.
    options.progress = [&context](const QString& line) { context.err() << line << Qt::endl; };
    try {
        const demo::SynthSummary summary = demo::SynthBuilder(context.server(), options).build();
        context.err() << summary.name << ": " << summary.grades << " grades, "
                      << summary.compositions << " compositions, " << summary.gradesWithProperties
                      << " Czech grades with properties, "
                      << QString::number(summary.seconds, 'f', 1) << " s" << Qt::endl;
    } catch (const demo::BuildRefused& e) {
        // The builder's own message comes first, and the hint to use --force is appended after it.
        throw CommandFailed(QString::fromStdString(e.what()) +
                            QStringLiteral(" Use --force to replace it."));
    } catch (const db::DbError& e) {
        // simplified() folds the server's line breaks and repeated spaces into single spaces, so
        // the message fits on one line.
        throw CommandFailed(e.serverMessage().simplified());
    } catch (const std::runtime_error& e) {
        throw CommandFailed(QString::fromStdString(e.what()));
    }
    return 0;
}

} // namespace cli
