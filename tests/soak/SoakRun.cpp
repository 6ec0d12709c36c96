/*
 * Runs a whole soak in three stages. First, one workstation runs every probe alone to record
 * reference rows. Then the configured number of workstations each run on their own thread until a
 * shared deadline. Finally, their operation counts, errors and numbers are merged, and the
 * database and folders are checked for leftovers. prepareDatabase builds the synthetic ferrous
 * database beforehand and accepts one that is already there. An error in the reference pass
 * returns the report without starting any workstation.
 */
#include "SoakRun.h"

#include "SoakLeftovers.h"
#include "SoakWorkstation.h"

#include "DemoCommand.h"
#include "app/Session.h"
#include "demo/DemoBuilder.h"
#include "demo/SynthBuilder.h"

#include <QDir>
#include <thread>

namespace soak
{
namespace
{

// The rows of every probe as one workstation finds them with nobody else at work.
ReferenceRows referenceRows(const SoakOptions& options, SoakReport& report, QSet<QString>& numbers)
{
    ReferenceRows rows;
    const QString folder = QDir(options.dataFolder).filePath(QStringLiteral("soak-reference"));
    QDir().mkpath(folder);
    QString problem;
    // The reference session gets its own folder under the data folder, named like its computer.
    auto session = soakLogin(QStringLiteral("soak-reference"), options, folder, &problem);
    if (!session) {
        report.errors << QStringLiteral("reference: ") + problem;
        return rows;
    }
    // The reference session's number is collected so that its leftovers are checked along with the
    // workstations'.
    numbers << session->Uzivatel();
    for (const Probe& probe : probes()) {
        // Each probe gets a new context passed by value; openProbe changes only its own copy's
        // kind.
        const results::WindowContext context{
            &session->cnCon(),          session->Uzivatel(), QString(), session->tempFolder(), 10,
            app::WindowKind::GradeTable};
        auto window = openProbe(probe, context, [&](const QString& description) {
            report.errors << QStringLiteral("reference %1: %2").arg(probe.name(), description);
        });
        // A probe that finds nothing still takes one slot, an empty list, which keeps the rows in
        // line with probes().
        rows.push_back(window ? shownRows(*window) : QStringList());
        if (window)
            window->unload();
    }
    session->close();
    return rows;
}

} // namespace

int SoakReport::totalOperations() const
{
    int total = 0;
    for (const int n : operations)
        total += n;
    return total;
}

QString SoakReport::summary() const
{
    QString text = QStringLiteral("%1 operations, %2 errors, %3 leftovers\n")
                       .arg(totalOperations())
                       .arg(errors.size())
                       .arg(leftovers.size());
    for (auto it = operations.begin(); it != operations.end(); ++it)
        text += QStringLiteral("  %1\t%2\n").arg(it.value(), 7).arg(it.key());
    for (const QString& error : errors)
        text += QStringLiteral("error: ") + error + QLatin1Char('\n');
    for (const QString& leftover : leftovers)
        text += QStringLiteral("left over: ") + leftover + QLatin1Char('\n');
    return text;
}

void prepareDatabase(const db::ConnectionParams& server, qint64 grades, quint64 seed)
{
    demo::SynthOptions options;
    options.factsFolder = cli::DemoCommand::factsFolder();
    options.kind = data::DatabaseKind::Ferrous;
    options.grades = grades;
    options.seed = seed;
    // BuildRefused is taken to mean the database already exists; any other exception goes on to
    // the caller.
    try {
        demo::SynthBuilder(server, options).build();
    } catch (const demo::BuildRefused&) {
        // There already: a soak may run again on the database of the one before.
    }
}

SoakReport runSoak(const SoakOptions& options)
{
    SoakReport report;
    QSet<QString> numbers;
    // numbers gathers every workstation number used, the reference session's included, for
    // findLeftovers.
    const ReferenceRows reference = referenceRows(options, report, numbers);
    if (!report.errors.isEmpty())
        return report;

    std::vector<std::unique_ptr<SoakWorkstation>> workstations;
    for (int i = 1; i <= options.workstations; ++i)
        workstations.push_back(std::make_unique<SoakWorkstation>(i, options, reference));
    // A single deadline is shared by all threads, and it starts only after every workstation has
    // been constructed.
    const QDeadlineTimer until(std::chrono::seconds(options.seconds));
    std::vector<std::thread> threads;
    for (auto& workstation : workstations)
        threads.emplace_back([&workstation, until] { workstation->run(until); });
    // All threads are joined before any workstation's counts, errors or numbers are read.
    for (std::thread& thread : threads)
        thread.join();

    QStringList folders;
    for (const auto& workstation : workstations) {
        for (auto it = workstation->operations().begin(); it != workstation->operations().end();
             ++it)
            report.operations[it.key()] += it.value();
        report.errors << workstation->errors();
        numbers.unite(workstation->numbers());
        folders << workstation->dataFolder();
    }
    // Leftovers are checked last, after the reference session and every workstation have ended.
    report.leftovers = findLeftovers(options.server, numbers, folders);
    return report;
}

} // namespace soak
