// Fetching a package from servers that misbehave: one that stalls mid-transfer, and a proxy
// that wants its account.

#include "PackageFixture.h"
#include "support/LoopbackServer.h"

#include "app/PasswordStore.h"
#include "app/Settings.h"
#include "app/StoredPasswords.h"
#include "app/TextTable.h"
#include "update/DownloadConfiguration.h"
#include "update/PackageDownload.h"
#include "update/PackageFiles.h"
#include "update/UpdateRefused.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <thread>

namespace
{

using testsupport::LoopbackServer;
using update::Refusal;
using updatetest::refusalOf;

// A small signed package in the folder "server", as a server hands it out.
struct ServedPackage {
    explicit ServedPackage(const QTemporaryDir& folder)
        : descriptor(updatetest::writeRawPackage(
              folder.filePath(QStringLiteral("server")),
              {{QStringLiteral("aktual/str.txt"), QByteArray("x")}}, keys.privateKey))
    {
    }
    QString path() const { return QFileInfo(descriptor).path(); }
    QString fileName() const { return QFileInfo(descriptor).fileName(); }

    // Made before the package it signs.
    update::SigningKeys keys = update::generateSigningKeys();
    QString descriptor;
};

// Nothing of a broken transfer looks like a file.
void expectEmpty(const QString& folder)
{
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files).isEmpty())
        << QDir(folder).entryList(QDir::Files).join(QLatin1Char(' ')).toStdString();
}

TEST(PackageDownload, StalledTransferTimesOutAndACancelAnswersAtOnce)
{
    QTemporaryDir folder;
    LoopbackServer stalling(LoopbackServer::Protocol::StallingHttp, folder.path());
    ASSERT_FALSE(stalling.address().isEmpty()) << stalling.failure().toStdString();
    const QString target = folder.filePath(QStringLiteral("a.zaf"));
    const QString url = stalling.address() + QStringLiteral("a.zaf");

    update::DownloadSettings settings;
    settings.stallSeconds = 1;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(refusalOf([&] { update::downloadFile(url, target, settings, {}); }),
              Refusal::DownloadTimeout);
    EXPECT_LT(clock.elapsed(), 10000);
    expectEmpty(folder.path());

    // With the default patience the transfer would wait a minute; the cancel does not.
    std::atomic<bool> cancel{false};
    std::atomic<bool> started{false};
    update::DownloadObserver observer;
    observer.cancel = &cancel;
    observer.progress = [&](const QString&, qint64 done, qint64) {
        if (done > 0)
            started = true;
    };
    std::thread user([&] {
        while (!started)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        clock.restart();
        cancel = true;
    });
    EXPECT_EQ(refusalOf([&] { update::downloadFile(url, target, {}, observer); }),
              Refusal::Cancelled);
    user.join();
    EXPECT_LT(clock.elapsed(), 3000);
    expectEmpty(folder.path());
}

TEST(PackageDownload, ProxyOfTheSettingsCarriesThePackageWithItsAccount)
{
    QTemporaryDir folder;
    const ServedPackage served(folder);
    LoopbackServer proxy(LoopbackServer::Protocol::HttpProxy, served.path(),
                         QStringLiteral("pu:secret"));
    ASSERT_FALSE(proxy.address().isEmpty()) << proxy.failure().toStdString();

    app::Settings settings(folder.filePath(QStringLiteral("settings")));
    app::MemoryPasswordStore keyring;
    settings.setValue(app::SettingKey::ProxyAdres, QStringLiteral("127.0.0.1"));
    settings.setValue(app::SettingKey::ProxyPort, proxy.port());
    settings.setValue(app::SettingKey::ProxyUser, QStringLiteral("pu"));
    // The host does not exist: only the proxy can answer.
    const QString url = QStringLiteral("http://packages.invalid/raw.zaf");
    const QString into = folder.filePath(QStringLiteral("fetched"));
    auto fetch = [&] {
        return update::downloadPackage(url, into, data::DatabaseKind::Ferrous,
                                       update::downloadSettingsOf(settings, keyring), {}, {});
    };

    // Without the password the proxy refuses.
    EXPECT_EQ(refusalOf(fetch), Refusal::Download);
    ASSERT_EQ(app::saveProxyPassword(keyring, settings, QStringLiteral("secret")),
              app::PasswordStore::Status::Ok);
    const QString fetched = fetch();
    EXPECT_NO_THROW(
        update::checkPackageFiles(fetched, data::DatabaseKind::Ferrous, served.keys.publicKey));
}

} // namespace

namespace
{

// The transfer library's codes for an HTTP error answer and a refused connection.
constexpr int HttpErrorAnswer = 22;
constexpr int ConnectionRefused = 7;

// The probe asks for a small file and is content with two bytes of it: a server that hangs
// after its first bytes still answers at once; a missing file or a server that is not there
// fails with the transfer's code; a single byte is no answer.
TEST(PackageDownload, ProbeTellsWhetherTheServerAnswers)
{
    QTemporaryDir folder;
    const QString probe = QStringLiteral("NEMAZAT.TXT");
    LoopbackServer web(LoopbackServer::Protocol::Http, folder.path());
    LoopbackServer stalling(LoopbackServer::Protocol::StallingHttp, folder.path());
    ASSERT_FALSE(web.address().isEmpty()) << web.failure().toStdString();
    ASSERT_FALSE(stalling.address().isEmpty()) << stalling.failure().toStdString();
    auto serve = [&](const QByteArray& content) {
        QFile file(folder.filePath(probe));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    };
    struct Case {
        const char* name;
        std::function<QString()> address;
        bool online;
        int errorCode;
    };
    const std::vector<Case> cases = {
        {"file with content",
         [&] {
             serve("BREX 32\r\n");
             return web.address() + probe;
         },
         true, 0},
        {"one byte",
         [&] {
             serve("x");
             return web.address() + probe;
         },
         false, 0},
        {"no such file",
         [&] {
             QFile::remove(folder.filePath(probe));
             return web.address() + probe;
         },
         false, HttpErrorAnswer},
        {"server hangs after its first bytes", [&] { return stalling.address() + probe; }, true, 0},
        // Port 9 is discard: nothing listens there on the loopback.
        {"nobody listens", [] { return QStringLiteral("http://127.0.0.1:9/NEMAZAT.TXT"); }, false,
         ConnectionRefused},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString address = c.address();
        QElapsedTimer clock;
        clock.start();
        const update::ProbeAnswer answer = update::probeServer(address, {}, nullptr);
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_EQ(answer.online, c.online);
        EXPECT_EQ(answer.errorCode, c.errorCode);
        EXPECT_EQ(answer.errorDescription.isEmpty(), c.errorCode == 0)
            << answer.errorDescription.toStdString();
    }
}

// The proxy logins of the settings dialog against a loopback FTP proxy: the package's server
// does not exist, so only the proxy, logged in to as the login asks, can hand the package over.
TEST(PackageDownload, FtpProxyLoginsReachTheServerThroughTheProxy)
{
    QTemporaryDir folder;
    const ServedPackage package(folder);
    const QString served = package.path();
    const QString account = QStringLiteral("maker@ftp.maker.invalid:makers-secret");
    const QString url = QStringLiteral("ftp://ftp.maker.invalid/raw.zaf");

    struct Case {
        const char* name;
        const char* authentication;
        const char* proxyLogin; // of the loopback proxy; empty: the account alone
        const char* ftpPassword;
        const char* keyringPassword;
        bool fetched;
    };
    const std::vector<Case> cases = {
        {"USER@HOST", "Auth1", "", "makers-secret", "", true},
        {"USER@HOST with a wrong account", "Auth1", "", "wrong", "", false},
        // The proxy wants its own login first: the account alone is not enough.
        {"USER@HOST where the proxy wants a login", "Auth1", "pu:proxy-secret", "makers-secret", "",
         false},
        {"login then USER@HOST", "Auth2", "pu:proxy-secret", "makers-secret", "proxy-secret", true},
        {"login with a wrong proxy password", "Auth2", "pu:proxy-secret", "makers-secret", "wrong",
         false},
        {"login, then a wrong account", "Auth2", "pu:proxy-secret", "wrong", "proxy-secret", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoopbackServer proxy(LoopbackServer::Protocol::FtpProxy, served, account,
                             QLatin1String(c.proxyLogin));
        ASSERT_FALSE(proxy.address().isEmpty()) << proxy.failure().toStdString();
        QTemporaryDir local;
        app::Settings settings(local.filePath(QStringLiteral("settings")));
        app::MemoryPasswordStore keyring;
        settings.setValue(app::SettingKey::Authentification, QLatin1String(c.authentication));
        settings.setValue(app::SettingKey::ProxyAdres, QStringLiteral("127.0.0.1"));
        settings.setValue(app::SettingKey::ProxyPort, proxy.port());
        settings.setValue(app::SettingKey::ProxyUser, QStringLiteral("pu"));
        settings.setValue(app::SettingKey::FtpUser, QStringLiteral("maker"));
        settings.setValue(app::SettingKey::FtpPassword, QLatin1String(c.ftpPassword));
        if (*c.keyringPassword) {
            ASSERT_EQ(app::saveProxyPassword(keyring, settings, QLatin1String(c.keyringPassword)),
                      app::PasswordStore::Status::Ok);
        }
        const QString into = local.filePath(QStringLiteral("fetched"));
        auto fetch = [&] {
            return update::downloadPackage(url, into, data::DatabaseKind::Ferrous,
                                           update::downloadSettingsOf(settings, keyring), {}, {});
        };
        if (c.fetched) {
            const QString fetched = fetch();
            EXPECT_NO_THROW(update::checkPackageFiles(fetched, data::DatabaseKind::Ferrous,
                                                      package.keys.publicKey));
        } else {
            EXPECT_EQ(refusalOf(fetch), Refusal::Download);
            expectEmpty(into);
        }
    }

    // A proxy login with no proxy to log in to says what is missing.
    app::Settings settings(folder.filePath(QStringLiteral("settings")));
    app::MemoryPasswordStore keyring;
    settings.setValue(app::SettingKey::Authentification, QStringLiteral("Auth1"));
    try {
        update::downloadFile(url, folder.filePath(QStringLiteral("raw.zaf")),
                             update::downloadSettingsOf(settings, keyring), {});
        ADD_FAILURE() << "fetched without a proxy";
    } catch (const update::UpdateRefused& refusal) {
        EXPECT_EQ(refusal.reason(), Refusal::Download);
        EXPECT_TRUE(refusal.detail().contains(app::txt(2920))) << refusal.detail().toStdString();
    }
}

// "None" is the way straight to the server: a proxy left in the settings is not used, and
// the maker's account logs in. Without a login chosen, FTP keeps going through the proxy.
TEST(PackageDownload, FtpWithoutProxyLoginGoesStraightToTheServer)
{
    QTemporaryDir folder;
    const ServedPackage served(folder);
    LoopbackServer ftp(LoopbackServer::Protocol::Ftp, served.path());
    ASSERT_FALSE(ftp.address().isEmpty()) << ftp.failure().toStdString();

    app::Settings settings(folder.filePath(QStringLiteral("settings")));
    app::MemoryPasswordStore keyring;
    // Nothing listens on the proxy's port.
    settings.setValue(app::SettingKey::ProxyAdres, QStringLiteral("127.0.0.1"));
    settings.setValue(app::SettingKey::ProxyPort, QStringLiteral("9"));
    settings.setValue(app::SettingKey::FtpUser, QStringLiteral("anonymous"));
    const QString url = ftp.address() + served.fileName();
    auto fetch = [&] {
        return update::downloadPackage(url, folder.filePath(QStringLiteral("fetched")),
                                       data::DatabaseKind::Ferrous,
                                       update::downloadSettingsOf(settings, keyring), {}, {});
    };
    EXPECT_EQ(refusalOf(fetch), Refusal::Download);
    settings.setValue(app::SettingKey::Authentification, QStringLiteral("None"));
    EXPECT_NO_THROW(fetch());
}

} // namespace
