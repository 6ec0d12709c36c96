#include "SynthCommand.h"

#include "ArgumentList.h"
#include "CliErrors.h"
#include "CommandContext.h"
#include "DemoCommand.h"
#include "demo/DemoBuilder.h"
#include "demo/SynthBuilder.h"

namespace cli
{
namespace
{

qint64 positiveNumber(const std::optional<QString>& text, const QString& option)
{
    bool ok = false;
    const qint64 value = text ? text->toLongLong(&ok) : 0;
    if (!ok || value <= 0)
        throw UsageError(QStringLiteral("%1 needs a positive whole number").arg(option));
    return value;
}

} // namespace

int SynthCommand::run(ArgumentList& arguments, CommandContext& context)
{
    demo::SynthOptions options;
    options.grades = positiveNumber(arguments.takeOption(QStringLiteral("--grades")),
                                    QStringLiteral("--grades"));
    if (options.grades > 2000000000)
        throw UsageError(QStringLiteral("--grades is limited to 2000000000"));
    if (const auto seed = arguments.takeOption(QStringLiteral("--seed")))
        options.seed = static_cast<quint64>(positiveNumber(seed, QStringLiteral("--seed")));
    options.replace = arguments.takeFlag(QStringLiteral("--force"));
    arguments.expectNothingLeft();
    options.factsFolder = DemoCommand::factsFolder();
    options.kind = context.options().database;
    options.progress = [&context](const QString& line) { context.err() << line << Qt::endl; };
    try {
        const demo::SynthSummary summary = demo::SynthBuilder(context.server(), options).build();
        context.err() << summary.name << ": " << summary.grades << " grades, "
                      << summary.compositions << " compositions, " << summary.gradesWithProperties
                      << " Czech grades with properties, "
                      << QString::number(summary.seconds, 'f', 1) << " s" << Qt::endl;
    } catch (const demo::BuildRefused& e) {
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
