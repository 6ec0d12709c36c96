#pragma once

#include "update/PackageDescriptor.h"

#include <QString>
#include <atomic>
#include <functional>

// A package is checked and loaded from a private copy in the user's data folder, so that a
// package on a removable disk or a share that changes while the update runs cannot mix two
// versions of its files.
namespace update
{

// The folder of the copy below the user's data folder.
QString stagingFolder(const QString& dataFolder);

// Copies the descriptor, every part it names and the signature beside it into `folder`, which
// is emptied first, and returns the copy's descriptor; `accept` may refuse the descriptor
// (a month already applied) before anything is copied. A package already in `folder` is used
// where it is. Throws UpdateRefused: Descriptor for a descriptor that is not one,
// OtherDatabase for a package of the other kind, PartsIncomplete for a part that is missing,
// Cancelled when `cancel` is set between blocks.
QString stagePackage(const QString& descriptorPath, const QString& folder, data::DatabaseKind kind,
                     const std::atomic<bool>* cancel,
                     const std::function<void(const PackageDescriptor&)>& accept = {});

// The descriptor of the copy in `folder` of the given kind; empty when there is none.
QString stagedDescriptor(const QString& folder, const QString& extension);

// Removes the copy.
void removeStaging(const QString& folder);

} // namespace update
