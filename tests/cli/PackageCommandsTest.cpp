/*
 * Checks the package commands of brex-cli end to end on each backend. SetUp makes a key pair with
 * keygen, reading the public key from its output, then builds a package for month 12 of year 26
 * from the demo database, signed with that key. The tests verify the package without a database,
 * check that the key in the settings decides when none is given, and apply the package with
 * `update` from disk, HTTP and FTP. After each application, the test's own database must answer
 * exactly as the demo does. freshDatabase recreates it empty between sources, so each update
 * starts from nothing.
 */
#include "CliTestSupport.h"
#include "support/LoopbackServer.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include "app/Settings.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

using clitest::CliRun;
using clitest::runCli;
using testsupport::LoopbackServer;

namespace
{

// A package made from the demonstration database with brex-cli, applied from disk, over HTTP
// and over FTP to an empty database, which then answers as the demonstration database does.
class PackageCommandsTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Without a test server, nothing is built and the rest of the setup is skipped.
        if (!server)
            return;
        demo = clitest::demoServer(GetParam());
        // With std::nullopt the command runs without any database; keygen writes the private key
        // to the file and prints the public key.
        const CliRun key =
            runCli(std::nullopt, {QStringLiteral("package"), QStringLiteral("keygen"),
                                  QStringLiteral("--out"), keyFile()});
        ASSERT_EQ(key.status, 0) << qPrintable(key.err);
        publicKey = key.out.trimmed();
        // --year 26 --month 12 set the package month that verify later reports as 2026-12; the
        // private key signs the package.
        const CliRun built = runCli(
            demo, {QStringLiteral("package"), QStringLiteral("build"), QStringLiteral("--out"),
                   packageFolder(), QStringLiteral("--year"), QStringLiteral("26"),
                   QStringLiteral("--month"), QStringLiteral("12"), QStringLiteral("--key"),
                   keyFile(), QStringLiteral("--part-size"), QStringLiteral("300000")});
        ASSERT_EQ(built.status, 0) << qPrintable(built.err);
    }

    // Both paths lie in the fixture's temporary folder, which is removed with the fixture.
    QString keyFile() const { return folder.filePath(QStringLiteral("maker.key")); }
    QString packageFolder() const { return folder.filePath(QStringLiteral("package")); }

    CliRun update(const QString& from)
    {
        // Updates the test's own database, not the demo one, and always passes the key made in
        // SetUp.
        return runCli(server->params(),
                      {QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("update"),
                       QStringLiteral("--from"), from, QStringLiteral("--public-key"), publicKey});
    }

    // The database updated answers as the one the package was made of.
    void expectSameAsDemo()
    {
        for (const QStringList& command :
             {QStringList{QStringLiteral("countries")},
              QStringList{QStringLiteral("search"), QStringLiteral("designation"),
                          QStringLiteral("X5*")}}) {
            // The same command must succeed on the updated database and print exactly what it
            // prints on the demo database.
            const CliRun mine = runCli(server->params(), command);
            EXPECT_EQ(mine.status, 0) << qPrintable(mine.err);
            EXPECT_EQ(mine.out, runCli(demo, command).out) << qPrintable(command.join(' '));
        }
    }

    void freshDatabase()
    {
        // The fixture's connection is released before the database is dropped, then replaced by a
        // connection to a newly created empty database.
        connection.reset();
        server->dropDatabase(QStringLiteral("BREX32_Z"));
        connection = server->createDatabase();
    }

    QTemporaryDir folder;
    db::ConnectionParams demo;
    QString publicKey;
};

TEST_P(PackageCommandsTest, VerifyChecksTheSignatureWithoutADatabase)
{
    // aktual.zaf is the descriptor that build writes at the top of the package folder.
    const QString descriptor = QDir(packageFolder()).filePath(QStringLiteral("aktual.zaf"));
    const CliRun ok = runCli(std::nullopt, {QStringLiteral("package"), QStringLiteral("verify"),
                                            descriptor, QStringLiteral("--public-key"), publicKey});
    ASSERT_EQ(ok.status, 0) << qPrintable(ok.err);
    // The output is tab-separated: result, package month, and at the end whether the signature was
    // checked.
    EXPECT_TRUE(ok.out.startsWith(QLatin1String("ok\t2026-12\t"))) << qPrintable(ok.out);
    EXPECT_TRUE(ok.out.trimmed().endsWith(QLatin1String("\tsigned"))) << qPrintable(ok.out);

    // A well-formed key that is not the maker's must be refused on the signature.
    const CliRun otherKey =
        runCli(std::nullopt, {QStringLiteral("package"), QStringLiteral("verify"), descriptor,
                              QStringLiteral("--public-key"),
                              QStringLiteral("DyJ8dCqLSMwY4MYNB++xOycZc6UtMhKM5cpOkXEaLLY=")});
    EXPECT_NE(otherKey.status, 0);
    EXPECT_TRUE(otherKey.err.contains(QLatin1String("refused (signature)")))
        << qPrintable(otherKey.err);

    // An empty key trusts nothing; only the maker's explicit test checks without one, and is
    // told so every time.
    const QStringList withoutKey = {QStringLiteral("--lang"),
                                    QStringLiteral("en"),
                                    QStringLiteral("package"),
                                    QStringLiteral("verify"),
                                    descriptor,
                                    QStringLiteral("--public-key"),
                                    QString()};
    // An empty --public-key is refused as having no trusted key, and the message says the state is
    // unchanged.
    const CliRun noKey = runCli(std::nullopt, withoutKey);
    EXPECT_NE(noKey.status, 0);
    EXPECT_TRUE(noKey.err.contains(QLatin1String("refused (no-trusted-key)")) &&
                noKey.err.contains(QLatin1String("unchanged")))
        << qPrintable(noKey.err);
    // --allow-unsigned lets the check pass, but it reports "unsigned" and prints a warning on
    // stderr.
    const CliRun allowed =
        runCli(std::nullopt, withoutKey + QStringList{QStringLiteral("--allow-unsigned")});
    ASSERT_EQ(allowed.status, 0) << qPrintable(allowed.err);
    EXPECT_TRUE(allowed.out.trimmed().endsWith(QLatin1String("\tunsigned")))
        << qPrintable(allowed.out);
    EXPECT_TRUE(allowed.err.contains(QLatin1String("warning: --allow-unsigned")))
        << qPrintable(allowed.err);
}

// The key a package must be signed with is a setting: without --public-key the release key of
// its default refuses a package of another maker, and the maker's key stored in the settings
// takes it.
TEST_P(PackageCommandsTest, WithoutAKeyGivenTheKeyOfTheSettingsDecides)
{
    if (!server)
        return;
    // An empty temporary configuration folder makes the settings start from their defaults, as
    // long as the CLI reads them from the same place. The guard restores the old value, or unsets
    // it, on every exit, including a failed ASSERT.
    const QTemporaryDir config;
    const QByteArray kept = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    const auto restore = qScopeGuard([&kept] {
        // An empty saved value is treated as not set, so the variable is removed rather than set
        // to empty.
        if (kept.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", kept);
    });
    const QString descriptor = QDir(packageFolder()).filePath(QStringLiteral("aktual.zaf"));
    const QStringList verify = {QStringLiteral("--lang"), QStringLiteral("en"),
                                QStringLiteral("package"), QStringLiteral("verify"), descriptor};

    // The default key must differ from the new one, or the refusal below would prove nothing.
    ASSERT_NE(app::Settings().value(app::SettingKey::UpdatePublicKey), publicKey);
    const CliRun byDefault = runCli(std::nullopt, verify);
    EXPECT_NE(byDefault.status, 0);
    EXPECT_TRUE(byDefault.err.contains(QLatin1String("refused (signature)")))
        << qPrintable(byDefault.err);

    // With the maker's key stored in the settings, verify must pass without --public-key.
    app::Settings().setValue(app::SettingKey::UpdatePublicKey, publicKey);
    const CliRun stored = runCli(std::nullopt, verify);
    ASSERT_EQ(stored.status, 0) << qPrintable(stored.err);
    EXPECT_TRUE(stored.out.trimmed().endsWith(QLatin1String("\tsigned"))) << qPrintable(stored.out);
}

TEST_P(PackageCommandsTest, PackageIsAppliedFromDiskHttpAndFtp)
{
    const QString descriptor = QDir(packageFolder()).filePath(QStringLiteral("aktual.zaf"));
    // The first update applies the package; repeating it on the same database must be refused as
    // already performed.
    CliRun r = update(descriptor);
    ASSERT_EQ(r.status, 0) << qPrintable(r.err);
    EXPECT_TRUE(r.out.startsWith(QLatin1String("updated\t"))) << qPrintable(r.out);
    expectSameAsDemo();
    r = update(descriptor);
    EXPECT_TRUE(r.err.contains(QLatin1String("refused (already-performed)"))) << qPrintable(r.err);

    // Each protocol gets its own server over the package folder, stopped by its destructor at the
    // end of the iteration.
    for (const auto protocol : {LoopbackServer::Protocol::Http, LoopbackServer::Protocol::Ftp}) {
        LoopbackServer loopback(protocol, packageFolder());
        ASSERT_FALSE(loopback.address().isEmpty()) << qPrintable(loopback.failure());
        SCOPED_TRACE(loopback.address().toStdString());
        // An empty database again, so this protocol's update is not refused as already performed.
        freshDatabase();
        r = update(loopback.address() + QStringLiteral("aktual.zaf"));
        ASSERT_EQ(r.status, 0) << qPrintable(r.err);
        expectSameAsDemo();
        // The month is known from the descriptor: the parts are not fetched again.
        r = update(loopback.address() + QStringLiteral("aktual.zaf"));
        EXPECT_TRUE(r.err.contains(QLatin1String("refused (already-performed)")))
            << qPrintable(r.err);
        // A wrong name gives an error page or no file, never a descriptor.
        r = update(loopback.address() + QStringLiteral("nothere.zaf"));
        // A name that is not in the folder must be refused at the download step.
        EXPECT_TRUE(r.err.contains(QLatin1String("refused (download)"))) << qPrintable(r.err);
    }
}

// Runs each test above once for every backend parameter.
BREX_INSTANTIATE_BOTH_BACKENDS(PackageCommandsTest);

} // namespace
