#include "update/UpdateProcedure.h"

#include "update/FrmAktualizace.h"
#include "update/FrmHeslo.h"
#include "update/UpdateJob.h"

#include "app/Settings.h"
#include "app/TextTable.h"
#include "data/PerformedUpdates.h"
#include "update/DownloadConfiguration.h"
#include "update/PackageDownload.h"
#include "update/PackageFiles.h"
#include "update/PackageStaging.h"
#include "update/UpdateRefused.h"
#include "widgets/FileDialogSeam.h"
#include "widgets/FrmMBox.h"
#include "widgets/StandardBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace gui
{

using namespace app::literals;

namespace
{

constexpr qint64 KiB = 1024;
// How many of the programs connected to the database are this one.
constexpr int OwnPrograms = 1;

QString diskFilter(data::DatabaseKind kind)
{
    return kind == data::DatabaseKind::Ferrous ? QStringLiteral("BREX Aktual (*.zaf)")
                                               : QStringLiteral("NEBREX Aktual (*.naf)");
}

QString transferNote(const QString& file, qint64 done, qint64 total)
{
    const QString doneText = QString::number(done / KiB);
    return total > 0 ? QStringLiteral("%1: %2 / %3 kB").arg(file, doneText).arg(total / KiB)
                     : QStringLiteral("%1: %2 kB").arg(file, doneText);
}

} // namespace

FrmAktualizace* UpdateProcedure::start(UpdateHost& host, UpdateSource source)
{
    auto* window = new FrmAktualizace(host.mainWindow());
    auto* procedure = new UpdateProcedure(host, source, window);
    procedure->begin();
    return window;
}

UpdateProcedure::UpdateProcedure(UpdateHost& host, UpdateSource source, FrmAktualizace* window)
    : QObject(window), m_host(host), m_source(source), m_window(window), m_job(new UpdateJob(this)),
      m_kind(host.databaseKind()), m_staging(update::stagingFolder(host.dataFolder()))
{
    connect(m_window, &FrmAktualizace::cancelRequested, m_job, &UpdateJob::cancel);
    connect(m_window, &FrmAktualizace::closeRequested, this, &UpdateProcedure::onCloseRequested);
    connect(m_window, &FrmAktualizace::endProgramRequested, this, [this] { m_host.endProgram(); });
    connect(m_window, &FrmAktualizace::mainMenuItemRequested, this,
            [this](const QString& item) { m_host.runMainMenuItem(item); });
    connect(m_job, &UpdateJob::step, m_window,
            [this](int number) { m_window->logStep(app::TextId{number}); });
    connect(m_job, &UpdateJob::note, m_window, &FrmAktualizace::setNote);
    connect(m_job, &UpdateJob::progress, this, [this](int tenths) { m_host.setProgress(tenths); });
    connect(m_job, &UpdateJob::finished, this, &UpdateProcedure::onFinished);
}

void UpdateProcedure::begin()
{
    m_host.setUpdating(true);
    m_window->startLog();
    m_window->show();
    switch (m_source) {
    case UpdateSource::Disk:
        runChosen(chooseFromDisk());
        break;
    case UpdateSource::Internet:
        checkOnline();
        break;
    case UpdateSource::Pending:
        run(keptCopy());
        break;
    }
}

void UpdateProcedure::runChosen(const std::optional<Fetch>& fetch)
{
    // Nothing chosen changes nothing, not even a data phase kept for a later start.
    if (!fetch) {
        finish(true);
        return;
    }
    run(*fetch);
}

// Before the update password is asked for: does the maker's web server answer at all? Without
// a web server set there is nothing to ask, and the transfer itself tells.
void UpdateProcedure::checkOnline()
{
    const QString probe = update::probeAddress(m_host.settings());
    if (probe.isEmpty()) {
        runChosen(chooseOnInternet());
        return;
    }
    const update::DownloadSettings settings =
        update::downloadSettingsOf(m_host.settings(), m_host.passwords());
    m_probing = true;
    m_window->setRunning(true);
    m_job->start([this, probe, settings] {
        m_probe = update::probeServer(probe, settings, m_job->cancelFlag());
    });
}

void UpdateProcedure::onProbed()
{
    m_probing = false;
    if (!m_probe.online) {
        if (m_probe.errorCode != 0)
            ShowMessage(
                m_window,
                QStringLiteral("%1\r\n%2").arg(m_probe.errorCode).arg(m_probe.errorDescription), 5);
        ShowMessage(m_window, app::txt(639), 3, app::txt(100));
        finish(false);
        return;
    }
    runChosen(chooseOnInternet());
}

std::optional<UpdateProcedure::Fetch> UpdateProcedure::chooseFromDisk()
{
    const QString start = QFileInfo(m_staging).absolutePath();
    QDir().mkpath(start);
    const QString chosen = FileDialogSeam::openFileName(m_window, start, diskFilter(m_kind));
    if (chosen.isEmpty())
        return std::nullopt;
    return [this, chosen](UpdateJob& job) {
        return update::stagePackage(chosen, m_staging, m_kind, job.cancelFlag(),
                                    [this](const update::PackageDescriptor& descriptor) {
                                        refuseAppliedMonth(descriptor);
                                    });
    };
}

std::optional<UpdateProcedure::Fetch> UpdateProcedure::chooseOnInternet()
{
    const std::optional<QString> password = FrmHeslo::ask(m_window);
    if (!password)
        return std::nullopt;
    const QString address = update::packageAddress(m_host.settings(), *password, m_kind);
    if (address.isEmpty()) {
        // No server to ask, or a password that cannot name a package.
        ShowMessage(m_window, app::txt(639), 3, app::txt(100));
        return std::nullopt;
    }
    const update::DownloadSettings settings =
        update::downloadSettingsOf(m_host.settings(), m_host.passwords());
    return [this, address, settings](UpdateJob& job) {
        update::DownloadObserver observer;
        observer.cancel = job.cancelFlag();
        observer.progress = [&job](const QString& file, qint64 done, qint64 total) {
            job.reportNote(transferNote(file, done, total));
        };
        update::removeStaging(m_staging);
        return update::downloadPackage(address, m_staging, m_kind, settings, observer,
                                       [this](const update::PackageDescriptor& descriptor) {
                                           refuseAppliedMonth(descriptor);
                                       });
    };
}

UpdateProcedure::Fetch UpdateProcedure::keptCopy()
{
    return [this](UpdateJob&) {
        const QString kept =
            update::stagedDescriptor(m_staging, update::descriptorExtension(m_kind));
        if (kept.isEmpty())
            throw update::UpdateRefused(update::Refusal::PartsIncomplete, m_staging);
        return kept;
    };
}

void UpdateProcedure::refuseAppliedMonth(const update::PackageDescriptor& descriptor)
{
    if (update::updatePerformedOn(m_host.connection(), descriptor))
        throw update::UpdateRefused(update::Refusal::AlreadyPerformed);
}

void UpdateProcedure::run(const Fetch& fetch)
{
    // The total time is the update's, not the time the user spent choosing the package.
    m_window->startLog();
    m_window->logStep(675_txt);
    m_window->setRunning(true);
    update::UpdateRequest request;
    // Read at every update: a key trusted in the settings a moment ago counts at once.
    request.publicKey = m_host.settings().value(app::SettingKey::UpdatePublicKey).toLatin1();
    request.allowOlder = m_allowOlder;
    request.self = m_host.identity();
    request.ownPrograms = OwnPrograms;
    m_job->start([this, fetch, request] { work(fetch, request); });
}

// On the job's thread: the window's objects are reached through the job's signals only.
void UpdateProcedure::work(const Fetch& fetch, update::UpdateRequest request)
{
    m_descriptor = fetch(*m_job);
    request.descriptorPath = m_descriptor;
    update::LoadObserver observer;
    observer.cancel = m_job->cancelFlag();
    observer.step = [this](app::TextId step) { m_job->reportStep(step); };
    observer.progress = [this](int tenths) { m_job->reportProgress(tenths); };
    m_result = update::runUpdate(m_host.connection(), m_kind, request, observer);
}

void UpdateProcedure::onFinished()
{
    if (!m_window)
        return;
    m_window->setRunning(false);
    const std::exception_ptr failure = m_job->failure();
    if (!failure) {
        if (m_probing)
            onProbed();
        else
            completed();
        return;
    }
    m_probing = false;
    try {
        std::rethrow_exception(failure);
    } catch (const update::UpdateRefused& refusal) {
        refused(refusal);
    } catch (const std::exception& other) {
        ShowWarningBox(m_window, app::txt(627), app::txt(100));
        ShowPlainBox(m_window, QString::fromLocal8Bit(other.what()));
        finish(false);
    }
}

void UpdateProcedure::completed()
{
    m_host.setProgress(10);
    update::clearPendingUpdate(m_host.settings());
    update::removeStaging(m_staging);
    m_window->showCompleted();
    ShowMessage(m_window, app::txt(631), 3, app::txt(100));
    if (!m_result.warnings.isEmpty())
        ShowPlainBox(m_window, app::txt(2811) + QLatin1Char('\n') +
                                   m_result.warnings.join(QLatin1Char('\n')));
    // The window stays with its log until the user presses OK.
}

void UpdateProcedure::tellRefusal(const update::UpdateRefused& refusal)
{
    using update::Refusal;
    switch (refusal.reason()) {
    case Refusal::AlreadyPerformed:
    case Refusal::Cancelled:
    case Refusal::DownloadTimeout:
        ShowMessage(m_window, refusal.userMessage(), 3);
        break;
    case Refusal::Database:
        // Rolled back: the user must know that the old data are still whole.
        ShowWarningBox(m_window, app::txt(627) + QLatin1Char('\n') + app::txt(2960), app::txt(100));
        ShowPlainBox(m_window, refusal.detail());
        break;
    default:
        ShowWarningBox(m_window, refusal.userMessage());
        break;
    }
}

// Older data replace newer ones only when the user says so, seeing both months: on yes the
// checked copy, still there, is taken again; on no the update ends without another message.
// False when there is nothing to ask about.
bool UpdateProcedure::offerOlder(const update::UpdateRefused& refusal)
{
    if (refusal.reason() != update::Refusal::OlderPackage || m_allowOlder || m_descriptor.isEmpty())
        return false;
    QFile file(m_descriptor);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    update::PackageDescriptor d;
    try {
        d = update::parseDescriptor(file.read(256), m_kind);
    } catch (const update::UpdateRefused&) {
        return false;
    }
    const QDate newer = update::newerMonthApplied(m_host.connection(), d);
    if (!newer.isValid())
        return false;
    if (!AskYesNo(m_window,
                  app::txt(2964).arg(data::performedUpdateText(d.fullYear(), d.month),
                                     data::performedUpdateText(newer.year(), newer.month())))) {
        m_window->setNote(app::txt(refusal.text()));
        finish(false);
        return true;
    }
    m_allowOlder = true;
    const QString staged = m_descriptor;
    run([staged](UpdateJob&) { return staged; });
    return true;
}

void UpdateProcedure::refused(const update::UpdateRefused& refusal)
{
    if (offerOlder(refusal))
        return;
    // The log shows where the update stopped and why, beside the message.
    m_window->setNote(app::txt(refusal.text()));
    tellRefusal(refusal);
    if (m_source == UpdateSource::Pending) {
        // A month applied in the meantime leaves nothing to wait for; any other failure
        // is the user's to keep or give up, so a start never repeats it unasked.
        const bool keep = refusal.reason() != update::Refusal::AlreadyPerformed &&
                          AskYesNo(m_window, app::txt(2821));
        finish(keep);
        return;
    }
    if (refusal.reason() == update::Refusal::NewerProgram) {
        keepForNewerProgram();
        return;
    }
    finish(false);
}

// The data wait for the program: their checked copy stays and the next start, with the
// updated program, completes them.
void UpdateProcedure::keepForNewerProgram()
{
    QFile file(m_descriptor);
    bool kept = false;
    if (file.open(QIODevice::ReadOnly)) {
        try {
            const update::PackageDescriptor d = update::parseDescriptor(file.readAll(), m_kind);
            update::storePendingUpdate(m_host.settings(), {m_kind, d.fullYear(), d.month});
            kept = true;
        } catch (const update::UpdateRefused&) {
        }
    }
    if (kept)
        ShowMessage(m_window, app::txt(2820), 3);
    finish(kept);
}

void UpdateProcedure::onCloseRequested()
{
    if (m_job->running())
        return;
    if (m_window->completed()) {
        ShowMessage(m_window, app::txt(632), 3);
        // The window takes this procedure with it when it goes: the host outlives both.
        UpdateHost& host = m_host;
        host.setUpdating(false);
        m_window->dismiss();
        host.loginAgain();
        return;
    }
    finish(m_source == UpdateSource::Pending);
}

void UpdateProcedure::finish(bool keepCopy)
{
    if (!keepCopy) {
        update::clearPendingUpdate(m_host.settings());
        update::removeStaging(m_staging);
    }
    m_host.setUpdating(false);
    if (m_window)
        m_window->dismiss();
}

} // namespace gui
