#pragma once

#include "data/ElementLists.h"

#include <QByteArray>
#include <QString>

namespace update
{

// The descriptor of an update package: one line "kind,year,month,total size,parts", for
// example "BREX,25,9,1048576,2". Part k of descriptor "name.zaf" is "name.z" followed by k in
// two digits; the non-ferrous kind uses ".naf" and ".n".
struct PackageDescriptor {
    data::DatabaseKind kind = data::DatabaseKind::Ferrous;
    int year = 0; // two digits
    int month = 0;
    qint64 totalSize = 0;
    int parts = 0;

    int fullYear() const { return 2000 + year; }
    QByteArray line() const;
};

inline constexpr int MostParts = 100;
// The most bytes the package's small files may have, wherever they are read or fetched: the
// descriptor's one line and the signed manifest.
inline constexpr qint64 MostDescriptorBytes = 256;
inline constexpr qint64 MostManifestBytes = 64 * 1024;

// Throws UpdateRefused(Descriptor) unless the text is five fields of the right form, and
// UpdateRefused(OtherDatabase) when it is for the other kind.
PackageDescriptor parseDescriptor(const QByteArray& text, data::DatabaseKind expected);

// "BREX32_Z" packages end in ".zaf", the others in ".naf".
QString descriptorExtension(data::DatabaseKind kind);
// The file of part k beside the descriptor, keeping the case of the descriptor's extension.
QString partFileName(const QString& descriptorFile, int part);
// The signature of the package beside the descriptor ("name.zsig").
QString signatureFileName(const QString& descriptorFile);

} // namespace update
