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

LoadResult runUpdate(db::Connection& c, data::DatabaseKind kind, const UpdateRequest& request,
                     const LoadObserver& observer)
{
    if (observer.step)
        observer.step(675_txt);
    const PackageFiles files = checkPackageFiles(request.descriptorPath, kind, request.publicKey);
    if (updatePerformedOn(c, files.descriptor))
        throw UpdateRefused(Refusal::AlreadyPerformed);
    // Every program counts, two on one computer as much as two computers.
    int connected = 0;
    for (const app::ConnectedProgram& p :
         app::Presence::forConnection(c, request.self)->connectedPrograms())
        connected += p.otherProgram ? 0 : 1;
    if (connected > request.ownPrograms)
        throw UpdateRefused(Refusal::OthersConnected);
    return loadPackage(c, kind, files, observer);
}

} // namespace update
