/*
 * Builds the demonstration databases. The options are checked first, and --if-missing may stop
 * early; then the diagram renderer is loaded from the separate module. DemoBuilder runs with the
 * facts folder, the replace flag, the renderer and a progress callback, and every failure leaves
 * as CommandFailed or UsageError.
 */
#include "DemoCommand.h"

#include "CliErrors.h"
#include "CommandContext.h"
#include "DiagramModule.h"
#include "demo/DatabaseCreator.h"
#include "demo/DemoBuilder.h"
#include "demo/DiagramRenderer.h"

#include <QCommandLineParser>

namespace cli
{
namespace
{

const QString ForceOption = QStringLiteral("force");
const QString IfMissingOption = QStringLiteral("if-missing");

} // namespace

QString DemoCommand::factsFolder()
{
    // A path starting with ":/" names Qt resources compiled into the program.
    return QStringLiteral(":/demo");
}

void DemoCommand::describe(QCommandLineParser& parser) const
{
    parser.addOptions({
        {ForceOption, QStringLiteral("Replace databases that are already there.")},
        {IfMissingOption, QStringLiteral("Build nothing when either database is already there "
                                         "(a first start).")},
    });
}

int DemoCommand::run(const CommandArguments& arguments, CommandContext& context) const
{
    const bool force = arguments.options.isSet(ForceOption);
    const bool ifMissing = arguments.options.isSet(IfMissingOption);
    arguments.expectAtMost(0);
    if (force && ifMissing)
        throw UsageError(QStringLiteral("give either --force or --if-missing"));
    // A first start makes the demonstration data only where there is no database at all.
    if (ifMissing) {
        const demo::DatabaseCreator creator(context.server());
        // Either kind already present is enough to build nothing and still report success.
        for (const data::DatabaseKind kind :
             {data::DatabaseKind::Ferrous, data::DatabaseKind::NonFerrous})
            if (creator.exists(data::databaseName(kind)))
                return 0;
    }

    // Held here so the renderer outlives build(); options only carries the raw pointer.
    std::unique_ptr<demo::DiagramRenderer> renderer;
    try {
        renderer = DiagramModule::makeRenderer();
    } catch (const std::runtime_error& e) {
        throw CommandFailed(QString::fromStdString(e.what()));
    }
    demo::DemoOptions options;
    options.factsFolder = factsFolder();
    options.replace = force;
    options.renderer = renderer.get();
    // Progress lines go to the error stream, each flushed at once by Qt::endl.
    options.progress = [&context](const QString& line) { context.err() << line << Qt::endl; };
    try {
        demo::DemoBuilder(context.server(), options).build();
    } catch (const demo::BuildRefused& e) {
        // A refusal because a database already exists gets the hint to run again with --force.
        throw CommandFailed(QString::fromStdString(e.what()) +
                            QStringLiteral(" Use --force to replace it."));
    } catch (const db::DbError& e) {
        throw CommandFailed(e.serverMessage().simplified());
    } catch (const std::runtime_error& e) {
        throw CommandFailed(QString::fromStdString(e.what()));
    }
    return 0;
}

} // namespace cli
