// The archive of a package's data parts: every entry checked, the small ones read whole, and
// the compressed stream read to its end.
#include "FuzzInput.h"

#include "update/PackageArchive.h"
#include "update/UpdateRefused.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray content = fuzz::bytes(data, size);
    const QString part = fuzz::writeScratchFile(QStringLiteral("fuzz.z00"), content);
    try {
        update::PackageArchiveReader reader({part}, content.size());
        for (QString name = reader.nextEntry(); !name.isEmpty(); name = reader.nextEntry())
            reader.readEntry(1 << 16);
        reader.finish();
    } catch (const update::UpdateRefused&) {
    }
    return 0;
}
