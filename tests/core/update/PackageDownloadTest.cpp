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

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>
#include <map>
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

namespace
{

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// The detail of the refusal of `attempt`, which must be a failed download.
QString downloadRefusal(const std::function<void()>& attempt)
{
    try {
        attempt();
    } catch (const update::UpdateRefused& refusal) {
        EXPECT_EQ(refusal.reason(), Refusal::Download) << refusal.detail().toStdString();
        return refusal.detail();
    }
    ADD_FAILURE() << "the download went through";
    return QString();
}

// Every redirection code is followed, five of them in a row, to another server too; a sixth,
// or one from the web to FTP, is refused and leaves nothing behind. A whole package follows its
// descriptor's redirections file by file.
TEST(PackageDownload, RedirectionsAreFollowedAtMostFiveTimesAndOnlyOnTheWeb)
{
    QTemporaryDir folder;
    const ServedPackage served(folder);
    LoopbackServer web(LoopbackServer::Protocol::Http, served.path());
    LoopbackServer ftp(LoopbackServer::Protocol::Ftp, served.path());
    ASSERT_FALSE(web.address().isEmpty()) << web.failure().toStdString();
    ASSERT_FALSE(ftp.address().isEmpty()) << ftp.failure().toStdString();
    LoopbackServer toWeb(LoopbackServer::Protocol::RedirectingHttp, served.path(), web.address());
    LoopbackServer toFtp(LoopbackServer::Protocol::RedirectingHttp, served.path(), ftp.address());
    ASSERT_FALSE(toWeb.address().isEmpty()) << toWeb.failure().toStdString();
    ASSERT_FALSE(toFtp.address().isEmpty()) << toFtp.failure().toStdString();

    struct Case {
        const char* name;
        QString url;
        QString refusal; // part of the refusal's detail; empty: fetched
    };
    const std::vector<Case> cases = {
        {"every code, five in all",
         toWeb.address() + QStringLiteral("r301/r302/r303/r307/r308/raw.zaf"), QString()},
        {"to another web server", toWeb.address() + QStringLiteral("r308/away/raw.zaf"), QString()},
        {"a sixth", toWeb.address() + QStringLiteral("r301/r302/r303/r307/r308/r301/raw.zaf"),
         QStringLiteral("raw.zaf: ") + app::txt(2982).arg(5)},
        {"from the web to FTP", toFtp.address() + QStringLiteral("away/raw.zaf"),
         QStringLiteral("raw.zaf: ") + app::txt(2983)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir local;
        const QString target = local.filePath(served.fileName());
        auto fetch = [&] { update::downloadFile(c.url, target, {}, {}); };
        if (c.refusal.isEmpty()) {
            ASSERT_NO_THROW(fetch());
            EXPECT_EQ(contentOf(target), contentOf(served.descriptor));
        } else {
            const QString detail = downloadRefusal(fetch);
            EXPECT_TRUE(detail.contains(c.refusal)) << detail.toStdString();
            expectEmpty(local.path());
        }
    }

    QTemporaryDir local;
    const QString fetched =
        update::downloadPackage(toWeb.address() + QStringLiteral("r302/r307/raw.zaf"), local.path(),
                                data::DatabaseKind::Ferrous, {}, {}, {});
    EXPECT_NO_THROW(
        update::checkPackageFiles(fetched, data::DatabaseKind::Ferrous, served.keys.publicKey));
}

// A server that never stops sending is cut off at the size announced for the file: each part
// at its size in the manifest, the parts together at the descriptor's total (a manifest cannot
// widen it), the descriptor and the manifest at their own small bounds. No more than one read
// of the transfer library passes the bound, nothing of the cut file stays, and the cut comes at
// once. A package larger than the free disk is not begun.
TEST(PackageDownload, EndlessServerIsCutOffAtTheAnnouncedSize)
{
    // Two parts of 100 bytes and 1 MiB; "endless" marks a file the server streams without end.
    const QByteArray endless = "endless";
    const qint64 large = 1 << 20;
    const QByteArray descriptor = "BREX,26,1," + QByteArray::number(100 + large) + ",2";
    const QByteArray manifest = "brex-package 1\ndescriptor 00\npart 00 100 aa\npart 01 " +
                                QByteArray::number(large) + " bb\nsignature AA==\n";
    const QByteArray widening = "brex-package 1\npart 00 1000000000 aa\nsignature AA==\n";
    struct Case {
        const char* name;
        std::map<QString, QByteArray> served;
        const char* under; // a path segment before the descriptor
        const char* file;  // the file cut off, or the first one that must not come
        qint64 bound;
        QString refusal = {}; // part of the refusal's detail; empty: the file cut at the bound
    };
    const std::vector<Case> cases = {
        {"a part, bounded by the manifest",
         {{"raw.zaf", descriptor}, {"raw.zsig", manifest}, {"raw.z00", endless}},
         "",
         "raw.z00",
         100},
        {"a part announced as a terabyte",
         {{"raw.zaf", descriptor}, {"raw.zsig", manifest}, {"raw.z00", endless}},
         "announce/",
         "raw.z00",
         100},
        {"a part without a manifest, bounded by the total",
         {{"raw.zaf", descriptor}, {"raw.z00", endless}},
         "",
         "raw.z00",
         100 + large},
        {"the second part gets what the first left of the total",
         {{"raw.zaf", descriptor}, {"raw.z00", QByteArray(100, 'p')}, {"raw.z01", endless}},
         "",
         "raw.z01",
         large},
        {"a manifest that announces more than the total",
         {{"raw.zaf", descriptor}, {"raw.zsig", widening}, {"raw.z00", endless}},
         "",
         "raw.z00",
         100 + large},
        {"the descriptor", {{"raw.zaf", endless}}, "", "raw.zaf", 256},
        {"the manifest",
         {{"raw.zaf", descriptor}, {"raw.zsig", endless}},
         "",
         "raw.zsig",
         64 * 1024},
        {"more than the disk holds",
         {{"raw.zaf", "BREX,26,1,999999999999999,1"}, {"raw.z00", endless}},
         "",
         "raw.z00",
         0,
         app::txt(2984).arg(999999999999999)},
    };
    // What one read of the transfer library may bring past the bound before it is cut.
    constexpr qint64 OneRead = 16 * 1024;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir folder;
        for (const auto& [name, content] : c.served)
            writeFile(folder.filePath(name), content);
        LoopbackServer server(LoopbackServer::Protocol::EndlessHttp, folder.path());
        ASSERT_FALSE(server.address().isEmpty()) << server.failure().toStdString();
        QTemporaryDir local;
        std::map<QString, qint64> received;
        update::DownloadObserver observer;
        observer.progress = [&](const QString& file, qint64 done, qint64) {
            received[file] = std::max(received[file], done);
        };
        QElapsedTimer clock;
        clock.start();
        const QString detail = downloadRefusal([&] {
            update::downloadPackage(server.address() + QLatin1String(c.under) +
                                        QStringLiteral("raw.zaf"),
                                    local.path(), data::DatabaseKind::Ferrous, {}, observer, {});
        });
        EXPECT_LT(clock.elapsed(), 5000);
        const QString refusal = c.refusal.isEmpty() ? QLatin1String(c.file) + QStringLiteral(": ") +
                                                          app::txt(2981).arg(c.bound)
                                                    : c.refusal;
        EXPECT_TRUE(detail.contains(refusal)) << detail.toStdString();
        EXPECT_LE(received[QLatin1String(c.file)], c.bound + OneRead);
        // What arrived whole may stay; nothing of what was cut.
        for (const QString& file : QDir(local.path()).entryList(QDir::Files)) {
            EXPECT_FALSE(file.endsWith(QLatin1String(".part"))) << file.toStdString();
            EXPECT_NE(file, QLatin1String(c.file));
        }
    }
}

// How many times the server was asked for `path`: HTTP requests, or FTP sessions that named it.
int timesAsked(const QStringList& requests, const QString& path)
{
    QSet<QString> asks;
    for (qsizetype i = 0; i < requests.size(); ++i) {
        if (!requests[i].endsWith(path))
            continue;
        const QString session = requests[i].section(QLatin1Char(' '), 0, 0);
        asks.insert(session == QLatin1String("GET") ? QString::number(i) : session);
    }
    return static_cast<int>(asks.size());
}

// A file that is not on the server is named as missing, whether the file or a folder on its way
// is missing. FTP asks three times and then notes the path in "Error.log" beside the download;
// HTTP asks once. A missing manifest is no failure: it is asked for once and not noted. The
// password of the address shows nowhere.
TEST(PackageDownload, MissingFileIsNamedAndFtpAsksThreeTimes)
{
    QTemporaryDir folder;
    const ServedPackage served(folder);
    const QString pkg = folder.filePath(QStringLiteral("pkg"));
    const QString unsignedPkg = folder.filePath(QStringLiteral("unsigned"));
    for (const QString& copy : {pkg, unsignedPkg}) {
        QDir().mkpath(copy);
        for (const QString& file : QDir(served.path()).entryList(QDir::Files))
            QFile::copy(QDir(served.path()).filePath(file), QDir(copy).filePath(file));
    }
    QFile::remove(QDir(pkg).filePath(QStringLiteral("raw.z00")));
    QFile::remove(QDir(unsignedPkg).filePath(QStringLiteral("raw.zsig")));

    const QString secret = QStringLiteral("hunter2");
    struct Case {
        LoopbackServer::Protocol protocol;
        const char* path;
        const char* missing; // empty: the package comes
        const char* asked;   // the missing file, or the manifest when none is
        int attempts;
    };
    using P = LoopbackServer::Protocol;
    const std::vector<Case> cases = {
        {P::Ftp, "pkg/raw.zaf", "raw.z00", "/pkg/raw.z00", 3},
        {P::Ftp, "gone/raw.zaf", "raw.zaf", "/gone/raw.zaf", 3},
        {P::Ftp, "unsigned/raw.zaf", "", "/unsigned/raw.zsig", 1},
        {P::Http, "pkg/raw.zaf", "raw.z00", "/pkg/raw.z00", 1},
        {P::Http, "gone/raw.zaf", "raw.zaf", "/gone/raw.zaf", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.protocol == P::Ftp ? "ftp " : "http ") + c.path);
        LoopbackServer server(c.protocol, folder.path());
        ASSERT_FALSE(server.address().isEmpty()) << server.failure().toStdString();
        QUrl url(server.address() + QLatin1String(c.path));
        url.setUserInfo(QStringLiteral("anonymous:") + secret);
        QTemporaryDir local;
        auto fetch = [&] {
            update::downloadPackage(url.toString(), local.path(), data::DatabaseKind::Ferrous, {},
                                    {}, {});
        };
        const QString log = local.filePath(QStringLiteral("Error.log"));
        if (*c.missing) {
            const QString detail = downloadRefusal(fetch);
            EXPECT_TRUE(
                detail.contains(QLatin1String(c.missing) + QStringLiteral(": ") + app::txt(2980)))
                << detail.toStdString();
            EXPECT_FALSE(detail.contains(secret)) << detail.toStdString();
            EXPECT_FALSE(QFileInfo::exists(local.filePath(QLatin1String(c.missing))));
        } else {
            EXPECT_NO_THROW(fetch());
        }
        const QStringList requests = server.requests();
        EXPECT_EQ(timesAsked(requests, QLatin1String(c.asked).mid(1)), c.attempts)
            << requests.join(QLatin1Char('|')).toStdString();
        const bool noted = c.protocol == P::Ftp && *c.missing;
        ASSERT_EQ(QFileInfo::exists(log), noted);
        if (noted) {
            const QStringList lines =
                QString::fromUtf8(contentOf(log)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_EQ(lines.size(), 1);
            EXPECT_EQ(lines[0], QDate::currentDate().toString(Qt::ISODate) + QLatin1Char(' ') +
                                    app::txt(331) + QLatin1Char(' ') + QLatin1String(c.asked));
        }
    }
}

} // namespace
