// The description file a filter by chemical composition leaves for the query information.
#include "FuzzInput.h"

#include "results/QueryInfoText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::writeScratchFile(QStringLiteral("chs1x1_1.txt"), fuzz::bytes(data, size));
    results::QueryInfoBlock block;
    block.caption = QStringLiteral("fuzz");
    block.index = 1;
    block.kind = QStringLiteral("chs1x1_1.txt");
    results::queryInfoText(block, 10, fuzz::scratchFolder());
    return 0;
}
