#pragma once

#include "app/Presence.h"
#include "update/PackageLoader.h"

#include <QDate>

namespace update
{

// Everything an update needs to know besides the database.
struct UpdateRequest {
    QString descriptorPath;
    QByteArray publicKey; // base64; empty refuses every package unless allowUnsigned
    // The package maker's test of packages without a signature; never offered to users.
    bool allowUnsigned = false;
    // The user confirmed that a package older than the newest applied may replace it.
    bool allowOlder = false;
    app::ProgramIdentity self;
    // How many of the programs connected to the database are the one running the update (the
    // window's own session: 1; a command-line run: 0).
    int ownPrograms = 0;
};

// The update from a package on disk, step by step as the window logs them: the package's
// files, the month not yet applied and not older than the newest applied, nobody else
// connected, then the load. Throws UpdateRefused before anything changes.
LoadResult runUpdate(db::Connection& connection, data::DatabaseKind kind,
                     const UpdateRequest& request, const LoadObserver& observer);

// Whether the month of the descriptor was applied to the database already.
bool updatePerformedOn(db::Connection& connection, const PackageDescriptor& descriptor);

// The newest month applied when it is newer than the descriptor's; invalid otherwise.
QDate newerMonthApplied(db::Connection& connection, const PackageDescriptor& descriptor);

// The database kind of a descriptor by its extension; throws UpdateRefused(Descriptor).
data::DatabaseKind kindOfDescriptor(const QString& descriptorPath);

} // namespace update
