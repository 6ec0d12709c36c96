/*
 * Makes, uses and checks Ed25519 keys through the functions of the LibCrypto table. Keys go in and
 * out as base64 of their 32 raw bytes: decodeKey turns the text into raw bytes for signing and
 * verifying, and rawKey turns a generated key back into text. Keys and contexts are held by owning
 * pointers that free them through the library's own functions. Signing throws on failure, while
 * verification answers false for anything malformed or wrong.
 */
#include "update/PackageSignature.h"

#include "update/LibCrypto.h"

#include <memory>
#include <stdexcept>

namespace update
{
namespace
{

constexpr size_t KeyBytes = 32;
constexpr size_t SignatureBytes = 64;

using Key = std::unique_ptr<EVP_PKEY, decltype(LibCrypto::EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(LibCrypto::EVP_MD_CTX_free)>;

QByteArray decodeKey(const QByteArray& base64)
{
    // Any character outside base64 aborts the decoding. Together with the exact length of 32
    // bytes, this makes a wrong key come out empty, which the callers treat as no key.
    const auto decoded =
        QByteArray::fromBase64Encoding(base64.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.size() != static_cast<qsizetype>(KeyBytes))
        return {};
    return decoded.decoded;
}

QByteArray rawKey(EVP_PKEY* key, bool isPrivate)
{
    QByteArray out(KeyBytes, Qt::Uninitialized);
    size_t length = KeyBytes;
    auto* data = reinterpret_cast<unsigned char*>(out.data());
    const LibCrypto& c = libCrypto();
    const int ok = isPrivate ? c.EVP_PKEY_get_raw_private_key(key, data, &length)
                             : c.EVP_PKEY_get_raw_public_key(key, data, &length);
    // The buffer is exactly one key long, so a different length reported back is refused rather
    // than returned in part.
    if (ok != 1 || length != KeyBytes)
        throw std::runtime_error("the signing key cannot be read");
    return out.toBase64();
}

} // namespace

SigningKeys generateSigningKeys()
{
    const LibCrypto& c = libCrypto();
    EVP_PKEY* raw = nullptr;
    std::unique_ptr<EVP_PKEY_CTX, decltype(LibCrypto::EVP_PKEY_CTX_free)> ctx(
        c.EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr), c.EVP_PKEY_CTX_free);
    if (!ctx || c.EVP_PKEY_keygen_init(ctx.get()) != 1 || c.EVP_PKEY_keygen(ctx.get(), &raw) != 1)
        throw std::runtime_error("no signing key could be generated");
    Key key(raw, c.EVP_PKEY_free);
    // The private key comes first, matching the field order of SigningKeys.
    return {rawKey(key.get(), true), rawKey(key.get(), false)};
}

QByteArray signMessage(const QByteArray& privateKeyBase64, const QByteArray& message)
{
    const LibCrypto& c = libCrypto();
    const QByteArray bytes = decodeKey(privateKeyBase64);
    Key key(bytes.isEmpty()
                ? nullptr
                : c.EVP_PKEY_new_raw_private_key(
                      EVP_PKEY_ED25519, nullptr,
                      reinterpret_cast<const unsigned char*>(bytes.constData()), KeyBytes),
            c.EVP_PKEY_free);
    if (!key)
        throw std::invalid_argument("the private key is not a base64 Ed25519 key");
    Context ctx(c.EVP_MD_CTX_new(), c.EVP_MD_CTX_free);
    QByteArray signature(SignatureBytes, Qt::Uninitialized);
    size_t length = SignatureBytes;
    // Ed25519 takes no separate digest, hence the null digest and the one-shot sign over the whole
    // message. The 64 raw bytes are returned without base64.
    if (!ctx || c.EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        c.EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char*>(signature.data()), &length,
                         reinterpret_cast<const unsigned char*>(message.constData()),
                         static_cast<size_t>(message.size())) != 1)
        throw std::runtime_error("the package could not be signed");
    return signature;
}

bool verifySignature(const QByteArray& publicKeyBase64, const QByteArray& message,
                     const QByteArray& signature)
{
    const QByteArray bytes = decodeKey(publicKeyBase64);
    // A key or signature of the wrong length is rejected before any library call, so malformed
    // input gives a plain false.
    if (bytes.isEmpty() || signature.size() != static_cast<qsizetype>(SignatureBytes))
        return false;
    const LibCrypto& c = libCrypto();
    Key key(c.EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr,
                                          reinterpret_cast<const unsigned char*>(bytes.constData()),
                                          KeyBytes),
            c.EVP_PKEY_free);
    Context ctx(c.EVP_MD_CTX_new(), c.EVP_MD_CTX_free);
    // Every step must succeed: a key or context that could not be made, or a signature that does
    // not match, gives false.
    return key && ctx &&
           c.EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
           c.EVP_DigestVerify(
               ctx.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
               SignatureBytes, reinterpret_cast<const unsigned char*>(message.constData()),
               static_cast<size_t>(message.size())) == 1;
}

} // namespace update
