#pragma once

#include <QByteArray>
#include <QString>

// The maker's public key that update packages are checked against, as a user hands it over:
// pasted, or in a file holding the base64 text that `brex-cli package keygen` prints. Only a key
// of exactly 32 bytes is taken; nothing else may replace the trusted key, since a missing or
// damaged key must never let a package through.
namespace update
{

// More than a key with a few lines of comment around it is not a key file; reading stops here
// so that a large file chosen by mistake is not read whole.
inline constexpr qsizetype KeyTextLimit = 4096;

enum class KeyProblem {
    None,
    Empty,       // nothing but whitespace
    TooLong,     // more than KeyTextLimit bytes
    NotBase64,   // a character outside base64, or whitespace inside the key
    WrongLength, // base64, but not 32 bytes
    Unreadable,  // the file cannot be opened or read
};

struct TrustedKey {
    QByteArray base64; // canonical base64 of the 32 bytes; empty unless problem is None
    KeyProblem problem = KeyProblem::Empty;

    bool valid() const { return problem == KeyProblem::None; }
};

// The key in pasted text or a file's content: surrounding whitespace (and a byte-order mark an
// editor may have put first) is ignored.
TrustedKey parseTrustedKey(const QByteArray& text);
// The key in a file; reads at most KeyTextLimit + 1 bytes.
TrustedKey readTrustedKeyFile(const QString& path);

// What a person compares with the fingerprint the maker publishes: the first 16 bytes of the
// SHA-256 digest of the 32 key bytes, as 8 groups of 4 upper-case hex digits
// ("1A2B 3C4D …"). Empty when the text is not a valid key.
QString keyFingerprint(const QByteArray& base64);

} // namespace update
