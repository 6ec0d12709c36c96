// A scrambled statement file of a package.
#include "FuzzInput.h"

#include "update/StatementScrambling.h"
#include "update/UpdateRefused.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray scrambled = fuzz::bytes(data, size);
    QString plain;
    try {
        plain = update::unscrambleStatements(scrambled, QStringLiteral("str.txt"));
    } catch (const update::UpdateRefused&) {
        return 0;
    }
    // An accepted file is exactly what scrambling its text makes.
    if (update::scrambleStatements(plain) != scrambled)
        std::abort();
    return 0;
}
