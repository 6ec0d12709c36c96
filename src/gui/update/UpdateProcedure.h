#pragma once

#include "update/PackageDownload.h"
#include "update/PendingUpdate.h"
#include "update/UpdateHost.h"
#include "update/UpdateRun.h"

#include <QObject>
#include <QPointer>
#include <atomic>
#include <functional>
#include <optional>

namespace update
{
class UpdateRefused;
}

namespace gui
{

class FrmAktualizace;
class UpdateJob;

// `SpustitAktualizace`: the update from the window's start to its end. The package is taken
// from the source (a descriptor the user picks, the maker's server, or the copy kept from an
// earlier start) into a private copy, checked and loaded off the window's thread; then the
// outcome is told, the copy removed and, after a completed update, the login opens again.
class UpdateProcedure : public QObject
{
    Q_OBJECT
public:
    // Opens the window over the main window; it closes itself when the update is over.
    static FrmAktualizace* start(UpdateHost& host, UpdateSource source);

private:
    // Fetches the package into the staging folder and returns its descriptor there.
    using Fetch = std::function<QString(UpdateJob& job)>;

    UpdateProcedure(UpdateHost& host, UpdateSource source, FrmAktualizace* window);
    void begin();
    void runChosen(const std::optional<Fetch>& fetch);
    void checkOnline();
    void onProbed();
    std::optional<Fetch> chooseFromDisk();
    std::optional<Fetch> chooseOnInternet();
    Fetch keptCopy();
    void run(const Fetch& fetch);
    void work(const Fetch& fetch, update::UpdateRequest request);
    void onFinished();
    void completed();
    void refused(const update::UpdateRefused& refusal);
    void tellRefusal(const update::UpdateRefused& refusal);
    bool offerOlder(const update::UpdateRefused& refusal);
    void keepForNewerProgram();
    void onCloseRequested();
    // The end of the window: the copy goes (unless kept), the main window works again.
    void finish(bool keepCopy);
    void refuseAppliedMonth(const update::PackageDescriptor& descriptor);

    UpdateHost& m_host;
    UpdateSource m_source;
    QPointer<FrmAktualizace> m_window;
    UpdateJob* m_job;
    data::DatabaseKind m_kind;
    QString m_staging;
    // Written by the work, read once it has finished.
    QString m_descriptor;
    update::LoadResult m_result;
    bool m_probing = false;
    bool m_allowOlder = false;
    update::ProbeAnswer m_probe;
};

} // namespace gui
