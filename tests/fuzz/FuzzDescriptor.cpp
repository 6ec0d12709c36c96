// The descriptor of an update package, as it comes from a download or a medium.
#include "FuzzInput.h"

#include "update/PackageDescriptor.h"
#include "update/UpdateRefused.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using update::PackageDescriptor;
    PackageDescriptor read;
    try {
        read = update::parseDescriptor(fuzz::bytes(data, size), data::DatabaseKind::Ferrous);
    } catch (const update::UpdateRefused&) {
        return 0;
    }
    // What was accepted must be written back to a line that reads the same.
    const PackageDescriptor again =
        update::parseDescriptor(read.line(), data::DatabaseKind::Ferrous);
    if (again.year != read.year || again.month != read.month || again.totalSize != read.totalSize ||
        again.parts != read.parts || read.parts < 1 || read.parts > update::MostParts)
        std::abort();
    return 0;
}
