/*
 * Decides whether a package on disk may be applied, then hands it to the loader. runUpdate checks
 * in a fixed order: the package's files and signature, that its month was not applied, that no
 * newer month was applied unless the request allows it, and the number of connected programs. Any
 * failed check throws UpdateRefused before loadPackage is called. The helpers read the applied
 * months and the presence register only when these exist, so a database that has never been
 * updated passes those checks.
 */
#include "update/UpdateRun.h"

#include "update/UpdateRefused.h"

#include "data/PerformedUpdates.h"
#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "db/Connection.h"

#include <QFileInfo>

namespace update
{

using namespace app::literals;

data::DatabaseKind kindOfDescriptor(const QString& descriptorPath)
{
    // The suffix is compared in lower case, so "ZAF" and "zaf" both give Ferrous. Any other
    // suffix, or none, refuses with the file's name as the detail.
    const QString suffix = QFileInfo(descriptorPath).suffix().toLower();
    if (suffix == QLatin1String("zaf"))
        return data::DatabaseKind::Ferrous;
    if (suffix == QLatin1String("naf"))
        return data::DatabaseKind::NonFerrous;
    throw UpdateRefused(Refusal::Descriptor, QFileInfo(descriptorPath).fileName());
}

bool updatePerformedOn(db::Connection& c, const PackageDescriptor& descriptor)
{
    // The database is not touched before the load: a database without the table has applied
    // nothing yet.
    return db::Catalog(c).tableExists(QStringLiteral("AktualHotovo")) &&
           data::updatePerformed(c, descriptor.fullYear(), descriptor.month);
}

QDate newerMonthApplied(db::Connection& c, const PackageDescriptor& descriptor)
{
    // Without the table no month was applied, so no applied month can be newer.
    if (!db::Catalog(c).tableExists(QStringLiteral("AktualHotovo")))
        return {};
    const QDate newest = data::newestPerformedUpdate(c);
    const QDate month(descriptor.fullYear(), descriptor.month, 1);
    // Only a strictly newer month counts: a newest month equal to the package's month gives an
    // invalid date, as does a database with nothing applied.
    return newest.isValid() && newest > month ? newest : QDate();
}

namespace
{

// Counts the registered programs that are not flagged otherProgram. A database without a register
// counts zero.
int connectedPrograms(db::Connection& c, const app::ProgramIdentity& self)
{
    if (!app::Presence::hasRegister(c))
        return 0;
    // Every program counts, two on one computer as much as two computers.
    int connected = 0;
    for (const app::ConnectedProgram& p :
         app::Presence::forConnection(c, self)->connectedPrograms())
        connected += p.otherProgram ? 0 : 1;
    return connected;
}

} // namespace

LoadResult runUpdate(db::Connection& c, data::DatabaseKind kind, const UpdateRequest& request,
                     const LoadObserver& observer)
{
    // The step is reported before the file checks, so the window logs it even when those checks
    // refuse.
    if (observer.step)
        observer.step(675_txt);
    // Throws UpdateRefused for any problem with the files or the signature, so none of the
    // database checks below run for a bad package.
    const PackageFiles files =
        checkPackageFiles(request.descriptorPath, kind, request.publicKey, request.allowUnsigned);
    if (updatePerformedOn(c, files.descriptor))
        throw UpdateRefused(Refusal::AlreadyPerformed);
    // Older data must not replace newer ones unnoticed.
    const QDate newer = newerMonthApplied(c, files.descriptor);
    if (newer.isValid() && !request.allowOlder)
        throw UpdateRefused(
            Refusal::OlderPackage,
            QStringLiteral("%1 (%2)").arg(
                data::performedUpdateText(files.descriptor.fullYear(), files.descriptor.month),
                data::performedUpdateText(newer.year(), newer.month())));
    // ownPrograms excuses the caller's own sessions. With the window's single session, a count of
    // 1 passes and 2 refuses; a command-line run (0) refuses from 1.
    if (connectedPrograms(c, request.self) > request.ownPrograms)
        throw UpdateRefused(Refusal::OthersConnected);
    // Reached only after every check has passed.
    return loadPackage(c, kind, files, observer);
}

} // namespace update
