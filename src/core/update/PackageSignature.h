#pragma once

#include <QByteArray>

// Ed25519 keys and signatures of update packages. Keys travel as base64 of their 32 raw bytes:
// the public one in the settings, the private one in a file of the maker's.
namespace update
{

struct SigningKeys {
    QByteArray privateKey; // base64
    QByteArray publicKey;  // base64
};

SigningKeys generateSigningKeys();
// Throws std::invalid_argument when the key is not a base64 Ed25519 private key.
QByteArray signMessage(const QByteArray& privateKeyBase64, const QByteArray& message);
// False for a wrong signature and for a key or signature of the wrong form.
bool verifySignature(const QByteArray& publicKeyBase64, const QByteArray& message,
                     const QByteArray& signature);

} // namespace update
