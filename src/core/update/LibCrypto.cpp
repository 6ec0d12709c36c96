/*
 * Loads the cryptography library on demand and binds into LibCrypto its key generation, raw key
 * import and export, and one-shot sign and verify calls. Each call to libCrypto checks the
 * recorded load failure.
 */
#include "update/LibCrypto.h"

#include "db/SharedLibrary.h"
#include "update/UpdateRefused.h"

namespace update
{
namespace
{

void resolveAll(db::SharedLibrary& library, LibCrypto& f)
{
// Each field is bound to the symbol spelled as its name.
#define BREX_RESOLVE(name) library.resolve(#name, f.name);
    BREX_RESOLVE(EVP_PKEY_CTX_new_id)
    BREX_RESOLVE(EVP_PKEY_CTX_free)
    BREX_RESOLVE(EVP_PKEY_keygen_init)
    BREX_RESOLVE(EVP_PKEY_keygen)
    BREX_RESOLVE(EVP_PKEY_free)
    BREX_RESOLVE(EVP_PKEY_get_raw_private_key)
    BREX_RESOLVE(EVP_PKEY_get_raw_public_key)
    BREX_RESOLVE(EVP_PKEY_new_raw_private_key)
    BREX_RESOLVE(EVP_PKEY_new_raw_public_key)
    BREX_RESOLVE(EVP_MD_CTX_new)
    BREX_RESOLVE(EVP_MD_CTX_free)
    BREX_RESOLVE(EVP_DigestSignInit)
    BREX_RESOLVE(EVP_DigestSign)
    BREX_RESOLVE(EVP_DigestVerifyInit)
    BREX_RESOLVE(EVP_DigestVerify)
#undef BREX_RESOLVE
}

db::LoadedFunctions<LibCrypto> load()
{
    // Version 3 is the interface of OpenSSL 3, the first with the raw Ed25519 key calls kept.
    return db::loadFunctions<LibCrypto>({QStringLiteral("the cryptography library"),
                                         QStringLiteral("crypto"), 3, QStringLiteral("libssl3")},
                                        resolveAll);
}

} // namespace

const LibCrypto& libCrypto()
{
    const db::LoadedFunctions<LibCrypto>& loaded = db::loadOnce(load);
    if (!loaded.failure.isEmpty())
        throw UpdateRefused(Refusal::Signature, loaded.failure);
    return loaded.functions;
}

} // namespace update
