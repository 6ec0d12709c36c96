#pragma once

#include <openssl/evp.h>

namespace update
{

// The cryptography library, loaded by the first package signed or checked: mapped at every
// start otherwise, for the few runs that handle a package.
struct LibCrypto {
    decltype(&::EVP_PKEY_CTX_new_id) EVP_PKEY_CTX_new_id;
    decltype(&::EVP_PKEY_CTX_free) EVP_PKEY_CTX_free;
    decltype(&::EVP_PKEY_keygen_init) EVP_PKEY_keygen_init;
    decltype(&::EVP_PKEY_keygen) EVP_PKEY_keygen;
    decltype(&::EVP_PKEY_free) EVP_PKEY_free;
    decltype(&::EVP_PKEY_get_raw_private_key) EVP_PKEY_get_raw_private_key;
    decltype(&::EVP_PKEY_get_raw_public_key) EVP_PKEY_get_raw_public_key;
    decltype(&::EVP_PKEY_new_raw_private_key) EVP_PKEY_new_raw_private_key;
    decltype(&::EVP_PKEY_new_raw_public_key) EVP_PKEY_new_raw_public_key;
    decltype(&::EVP_MD_CTX_new) EVP_MD_CTX_new;
    decltype(&::EVP_MD_CTX_free) EVP_MD_CTX_free;
    decltype(&::EVP_DigestSignInit) EVP_DigestSignInit;
    decltype(&::EVP_DigestSign) EVP_DigestSign;
    decltype(&::EVP_DigestVerifyInit) EVP_DigestVerifyInit;
    decltype(&::EVP_DigestVerify) EVP_DigestVerify;
};

// The loaded library. Throws UpdateRefused (the signature cannot be checked, naming the
// library and the package to install) when it is missing or too old: a package is never taken
// as signed because the check could not run.
const LibCrypto& libCrypto();

} // namespace update
