// The entry file of a search by chemical composition, read back into an entry, and the
// condition and description made from what was read.
#include "FuzzInput.h"

#include "data/ElementLists.h"
#include "equivalents/CompositionCondition.h"
#include "equivalents/CompositionEntry.h"
#include "equivalents/CompositionEntryFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path =
        fuzz::writeScratchFile(QStringLiteral("entry.txt"), fuzz::bytes(data, size));
    equivalents::CompositionEntry entry(data::elementList(data::DatabaseKind::Ferrous));
    if (!equivalents::readEntryFile(path, entry))
        return 0;
    entry.dropLoneCommas();
    entry.firstRowWithMinimumAboveMaximum();
    equivalents::entryFileText(entry);
    equivalents::filterDescriptionText(entry);
    equivalents::compositionCondition(entry);
    return 0;
}
