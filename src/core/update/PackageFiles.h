#pragma once

#include "update/PackageDescriptor.h"

#include <QStringList>

// The files of a package beside its descriptor, checked before anything is unpacked: the
// descriptor's fields, every part by its exact name and size, and the signed manifest, which
// gives the digest (SHA-256) of the descriptor and of every part:
//
//   brex-package 1
//   descriptor <hex digest>
//   part 00 <size> <hex digest>
//   ...
//   signature <base64 Ed25519 signature of all the lines above>
namespace update
{

struct PackageFiles {
    QString descriptorPath;
    PackageDescriptor descriptor;
    QStringList partPaths;
    bool signedPackage = false;
};

// Throws UpdateRefused: Descriptor / OtherDatabase, PartsIncomplete, Unsigned (a key is set and
// the manifest is missing), Signature, Digest. With no key a manifest that is there is still
// held to its digests.
PackageFiles checkPackageFiles(const QString& descriptorPath, data::DatabaseKind kind,
                               const QByteArray& publicKey);

// The signed manifest of a descriptor and its parts.
QByteArray signedManifest(const QString& descriptorPath, const QStringList& partPaths,
                          const QByteArray& privateKey);

} // namespace update
