#pragma once

#include "update/PackageDescriptor.h"

#include <QStringList>
#include <vector>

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

// What one part must be when it is read: the archive reader takes the digest again over the
// very bytes it unpacks, so a part changed after this check is refused before the commit.
struct ExpectedPart {
    qint64 size = 0;
    QByteArray digest; // hex SHA-256
};

struct PackageFiles {
    QString descriptorPath;
    PackageDescriptor descriptor;
    QStringList partPaths;
    // From the manifest, one per part; empty only for a package taken unsigned without one.
    std::vector<ExpectedPart> expectedParts;
    bool signedPackage = false;
};

// Throws UpdateRefused: Descriptor / OtherDatabase, PartsIncomplete, NoTrustedKey (no key to
// check with and unsigned packages not allowed), Unsigned (the manifest is missing), Signature,
// Digest (naming the file that differs). `allowUnsigned` is the package maker's own test of
// packages without a signature: a manifest that is there is still held to its digests, and a
// signature is still checked when there is a key.
PackageFiles checkPackageFiles(const QString& descriptorPath, data::DatabaseKind kind,
                               const QByteArray& publicKey, bool allowUnsigned = false);

// The signed manifest of a descriptor and its parts.
QByteArray signedManifest(const QString& descriptorPath, const QStringList& partPaths,
                          const QByteArray& privateKey);

// The hex SHA-256 digest of a file; throws UpdateRefused(PartsIncomplete) when it cannot be read.
QByteArray fileDigest(const QString& path);

} // namespace update
