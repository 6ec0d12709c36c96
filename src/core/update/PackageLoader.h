#pragma once

#include "app/TextTable.h"
#include "data/ElementLists.h"
#include "update/PackageContent.h"

#include <QStringList>
#include <atomic>
#include <functional>

namespace db
{
class Connection;
}

namespace update
{

struct LoadObserver {
    std::function<void(app::TextId step)> step; // a new row of the step log
    std::function<void(int tenths)> progress;   // 0 ... 10
    const std::atomic<bool>* cancel = nullptr;
};

struct LoadResult {
    PackageContent content;
    // Maintenance after the swap that failed; the data are updated all the same.
    QStringList warnings;
};

// Replaces the data of the database by the package's, all or nothing. The whole package is read
// and checked first; then, in one transaction, every table that is not the program's own is
// dropped with the views over them, the package's tables are created, filled and indexed, the
// view of grades with their composition is made again and the month is recorded as performed.
// A failure, a cancel or a kill before the commit leaves the old data as they were.
// The caller has checked that nobody else works with the database and that the month is new.
// Throws UpdateRefused (Database for a failure of the database, after the rollback).
LoadResult loadPackage(db::Connection& connection, data::DatabaseKind kind,
                       const PackageFiles& files, const LoadObserver& observer);

// Checks a package as loadPackage does before it touches anything.
PackageContent checkPackageContent(const PackageFiles& files, const std::atomic<bool>* cancel);

} // namespace update
