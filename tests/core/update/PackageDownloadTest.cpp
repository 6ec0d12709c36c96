// Fetching a package from servers that misbehave: one that stalls mid-transfer, and a proxy
// that wants its account.

#include "PackageFixture.h"
#include "support/LoopbackServer.h"

#include "app/PasswordStore.h"
#include "app/Settings.h"
#include "app/StoredPasswords.h"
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
    const update::SigningKeys keys = update::generateSigningKeys();
    const QString descriptor = updatetest::writeRawPackage(
        folder.filePath(QStringLiteral("server")),
        {{QStringLiteral("aktual/str.txt"), QByteArray("x")}}, keys.privateKey);
    LoopbackServer proxy(LoopbackServer::Protocol::HttpProxy, QFileInfo(descriptor).path(),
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
        update::checkPackageFiles(fetched, data::DatabaseKind::Ferrous, keys.publicKey));
}

} // namespace
