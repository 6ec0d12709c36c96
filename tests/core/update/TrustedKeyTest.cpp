// The maker's key as a user hands it over: what is taken as a key, what is refused and why, and
// the fingerprint that is compared with the maker's.

#include "update/TrustedKey.h"
#include "update/PackageSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using update::KeyProblem;

// 32 bytes 0x00, 0x01, … 0x1F.
const QByteArray CountingKey = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8=";

struct ParseCase {
    const char* name;
    QByteArray text;
    KeyProblem problem;
};

TEST(TrustedKey, OnlyExactlyThirtyTwoBytesOfBase64AreAKey)
{
    const QByteArray unpadded = CountingKey.left(CountingKey.size() - 1);
    const ParseCase cases[] = {
        {"as keygen prints it", CountingKey, KeyProblem::None},
        {"trailing newline", CountingKey + "\n", KeyProblem::None},
        {"Windows line end", CountingKey + "\r\n", KeyProblem::None},
        {"surrounding whitespace", " \t\n" + CountingKey + " \n\n", KeyProblem::None},
        {"byte-order mark", "\xEF\xBB\xBF" + CountingKey + "\n", KeyProblem::None},
        {"without padding", unpadded, KeyProblem::None},
        {"empty", "", KeyProblem::Empty},
        {"only whitespace", " \r\n\t ", KeyProblem::Empty},
        {"space inside", CountingKey.left(20) + " " + CountingKey.mid(20), KeyProblem::NotBase64},
        {"line break inside", CountingKey.left(20) + "\n" + CountingKey.mid(20),
         KeyProblem::NotBase64},
        {"url alphabet", "-_" + CountingKey.mid(2), KeyProblem::NotBase64},
        {"binary junk", QByteArray("\x00\x01\xFF\xFEPK\x03\x04", 8), KeyProblem::NotBase64},
        {"a word", "not-a-key", KeyProblem::NotBase64},
        {"31 bytes", QByteArray(31, '\x07').toBase64(), KeyProblem::WrongLength},
        {"33 bytes", QByteArray(33, '\x07').toBase64(), KeyProblem::WrongLength},
        {"64 bytes (a signature)", QByteArray(64, '\x07').toBase64(), KeyProblem::WrongLength},
        {"the key twice", CountingKey + CountingKey, KeyProblem::NotBase64},
        {"just over the limit", CountingKey + QByteArray(update::KeyTextLimit, ' '),
         KeyProblem::TooLong},
        {"a large file", QByteArray(1 << 20, 'A'), KeyProblem::TooLong},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const update::TrustedKey key = update::parseTrustedKey(c.text);
        EXPECT_EQ(key.problem, c.problem);
        EXPECT_EQ(key.valid(), c.problem == KeyProblem::None);
        // A taken key is stored in the one form the signature check reads; a refused one is
        // never handed on.
        EXPECT_EQ(key.base64, c.problem == KeyProblem::None ? CountingKey : QByteArray());
    }
}

TEST(TrustedKey, AKeyFileIsReadOnlyUpToTheLimit)
{
    QTemporaryDir folder;
    auto write = [&](const char* name, const QByteArray& content) {
        const QString path = folder.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    };
    const struct {
        QString path;
        KeyProblem problem;
    } cases[] = {
        {write("maker.pub", CountingKey + "\n"), KeyProblem::None},
        {write("empty.pub", ""), KeyProblem::Empty},
        {write("huge.pub", CountingKey + QByteArray(8 << 20, '\n')), KeyProblem::TooLong},
        {write("junk.bin", QByteArray::fromHex("7f454c460201010000")), KeyProblem::NotBase64},
        {folder.filePath(QStringLiteral("missing.pub")), KeyProblem::Unreadable},
        {folder.path(), KeyProblem::Unreadable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(update::readTrustedKeyFile(c.path).problem, c.problem);
    }
}

TEST(TrustedKey, FingerprintIsTheStartOfTheDigestOfTheKeyBytesInGroups)
{
    const QString fingerprint = update::keyFingerprint(CountingKey);
    // SHA-256 of the bytes 0x00 … 0x1F, worked out apart from the program.
    EXPECT_EQ(fingerprint, QStringLiteral("630D CD29 66C4 3366 9112 5448 BBB2 5B4F"));
    // The same key written differently has the same fingerprint; another key another one.
    EXPECT_EQ(update::keyFingerprint(" " + CountingKey.left(43) + "\n"), fingerprint);
    const update::SigningKeys other = update::generateSigningKeys();
    EXPECT_NE(update::keyFingerprint(other.publicKey), fingerprint);
    EXPECT_EQ(update::keyFingerprint(other.publicKey).size(), 39);
    for (const QByteArray& notAKey :
         {QByteArray(), QByteArray("not-a-key"), QByteArray(31, '\x07').toBase64()})
        EXPECT_TRUE(update::keyFingerprint(notAKey).isEmpty()) << notAKey.toStdString();
}

TEST(TrustedKey, AKeyAsKeygenPrintsItChecksThatMakersSignatures)
{
    const update::SigningKeys maker = update::generateSigningKeys();
    const QByteArray message = "descriptor and part digests";
    const QByteArray signature = update::signMessage(maker.privateKey, message);
    const update::TrustedKey key = update::parseTrustedKey("\n" + maker.publicKey + "\r\n");
    ASSERT_TRUE(key.valid());
    EXPECT_TRUE(update::verifySignature(key.base64, message, signature));
    EXPECT_FALSE(update::verifySignature(key.base64, message + "!", signature));
}

} // namespace
