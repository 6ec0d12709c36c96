/*
 * Tests that login and proxy passwords are kept only in a PasswordStore and never in the settings
 * folder, whether in plain form or in either scrambled form. The fixture pairs a temporary folder,
 * a Settings object rooted in it and an in-memory store. Each test saves through the app helpers,
 * loads the password back, and then reads every file under the folder to check that no form of the
 * password reached disk. NoKeyring refuses every call and models a machine with no keyring. The
 * last test checks the real keyring store when no Qt application object exists.
 */
#include "app/StoredPasswords.h"

#include "app/KeyringPasswordStore.h"
#include "app/ScrambleText.h"
#include "app/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

using app::MemoryPasswordStore;
using app::PasswordStore;
using app::Settings;
using Status = app::PasswordStore::Status;

namespace
{

// A computer without a keyring.
class NoKeyring : public PasswordStore
{
public:
    // Every call reports Unavailable, so the tests can check that the save helpers pass that
    // status through and write nothing to the settings in its place.
    Loaded load(const QString&) override { return Loaded{Status::Unavailable, QString()}; }
    Status save(const QString&, const QString&) override { return Status::Unavailable; }
    Status remove(const QString&) override { return Status::Unavailable; }
};

const QString Password = QStringLiteral("Tajne.Heslo_7");

class StoredPasswords : public ::testing::Test
{
protected:
    // Everything written into the settings folder, as one text.
    QByteArray settingsFiles()
    {
        // Flushes pending QSettings writes first: without this, a value set only in memory would
        // not yet be on disk, and the search could pass falsely.
        m_settings.sync();
        QByteArray all;
        // Walks subfolders too, so a settings file written below the root is still searched; a
        // file that fails to open is skipped silently.
        QDirIterator files(m_folder.path(), QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly))
                all += file.readAll();
        }
        return all;
    }
    void expectNoTraceOf(const QString& password)
    {
        const QByteArray files = settingsFiles();
        // Three byte forms are searched: the password as given and its output under the login and
        // proxy scramble modes. This catches a scrambled copy written to an old-style key as well
        // as plain text.
        for (const QString& form : {password, app::ScrambleText(password, app::LoginScramble),
                                    app::ScrambleText(password, app::ProxyScramble)})
            EXPECT_FALSE(files.contains(form.toUtf8())) << form.toStdString();
    }

    QTemporaryDir m_folder;
    // Relies on declaration order: m_folder is constructed before m_settings, which takes its
    // path.
    Settings m_settings{m_folder.path()};
    MemoryPasswordStore m_keyring;
};

TEST_F(StoredPasswords, LoginPasswordGoesToTheKeyringOnly)
{
    EXPECT_EQ(app::saveLoginPassword(m_keyring, m_settings, Password), Status::Ok);
    const auto loaded = app::loadLoginPassword(m_keyring);
    EXPECT_EQ(loaded.status, Status::Ok);
    EXPECT_EQ(loaded.password, Password);
    // The old Pass key must stay absent even after a successful keyring save.
    EXPECT_FALSE(m_settings.contains(app::SettingKey::Pass));
    expectNoTraceOf(Password);
}

TEST_F(StoredPasswords, LoginAndProxyPasswordsAreKeptApart)
{
    const QString proxyPassword = QStringLiteral("proxy-secret");
    app::saveLoginPassword(m_keyring, m_settings, Password);
    EXPECT_EQ(app::saveProxyPassword(m_keyring, m_settings, proxyPassword), Status::Ok);
    EXPECT_EQ(app::loadLoginPassword(m_keyring).password, Password);
    EXPECT_EQ(app::loadProxyPassword(m_keyring).password, proxyPassword);
    expectNoTraceOf(Password);
    expectNoTraceOf(proxyPassword);
}

TEST_F(StoredPasswords, WithoutAKeyringNothingIsKept)
{
    NoKeyring none;
    EXPECT_EQ(app::saveLoginPassword(none, m_settings, Password), Status::Unavailable);
    EXPECT_EQ(app::saveProxyPassword(none, m_settings, Password), Status::Unavailable);
    const auto loaded = app::loadLoginPassword(none);
    EXPECT_EQ(loaded.status, Status::Unavailable);
    EXPECT_TRUE(loaded.password.isEmpty());
    EXPECT_FALSE(m_settings.contains(app::SettingKey::Pass));
    EXPECT_FALSE(m_settings.contains(app::SettingKey::ProxyPass));
    expectNoTraceOf(Password);
}

TEST_F(StoredPasswords, AMissingKeyringIsToldOnceAndOnlyForAPasswordToKeep)
{
    NoKeyring none;
    // The four calls run in order. An empty password with no keyring asks nothing of the user, and
    // a successful save is no refusal. The first failing save of a real password returns true. The
    // next failing save on the same store object returns false even though it is for the proxy, so
    // the notice comes once per store.
    EXPECT_FALSE(none.firstRefusal(app::saveLoginPassword(none, m_settings, QString()), QString()));
    EXPECT_FALSE(
        m_keyring.firstRefusal(app::saveLoginPassword(m_keyring, m_settings, Password), Password));
    EXPECT_TRUE(none.firstRefusal(app::saveLoginPassword(none, m_settings, Password), Password));
    EXPECT_FALSE(none.firstRefusal(app::saveProxyPassword(none, m_settings, Password), Password));
}

TEST_F(StoredPasswords, SavingClearsAPasswordLeftInTheSettingsFile)
{
    // A settings file carried over from elsewhere, with scrambled passwords in it.
    const QString left = app::ScrambleText(Password, app::LoginScramble);
    {
        // The block scope destroys this QSettings object, which writes both values to the INI file
        // before any Settings object opens the folder.
        QSettings old(QDir(m_folder.path()).filePath(QStringLiteral("BREX 32.ini")),
                      QSettings::IniFormat);
        old.setValue(QStringLiteral("User/Pass"), left);
        old.setValue(QStringLiteral("FTPConnect/ProxyPass"), left);
    }
    // A fresh Settings rather than the fixture's, so it is constructed after the old file exists.
    Settings settings(m_folder.path());
    NoKeyring none;
    // The login save fails here, yet the later expectations require its leftover key to be gone.
    // The proxy save succeeds through the memory store and must clear its key as well.
    app::saveLoginPassword(none, settings, Password);
    app::saveProxyPassword(m_keyring, settings, Password);
    EXPECT_FALSE(settings.contains(app::SettingKey::Pass));
    EXPECT_FALSE(settings.contains(app::SettingKey::ProxyPass));
    settings.sync();
    expectNoTraceOf(Password);
}

TEST_F(StoredPasswords, AnEmptyPasswordForgetsTheStoredOne)
{
    app::saveLoginPassword(m_keyring, m_settings, Password);
    // An empty password removes the stored entry and still reports Ok; a later load then gives
    // NotFound.
    EXPECT_EQ(app::saveLoginPassword(m_keyring, m_settings, QString()), Status::Ok);
    EXPECT_EQ(app::loadLoginPassword(m_keyring).status, Status::NotFound);
    // Nothing to forget is not a failure.
    EXPECT_EQ(app::saveLoginPassword(m_keyring, m_settings, QString()), Status::Ok);
}

TEST(KeyringPasswordStore, WithoutAnApplicationObjectReportsUnavailableAtOnce)
{
    if (QCoreApplication::instance())
        GTEST_SKIP() << "an application object exists: this would ask the real keyring";
    app::KeyringPasswordStore keyring(QStringLiteral("BREX 32 test"), 60000);
    EXPECT_EQ(keyring.save(QStringLiteral("User/Pass"), Password), Status::Unavailable);
    EXPECT_EQ(keyring.load(QStringLiteral("User/Pass")).status, Status::Unavailable);
    // The answer comes from the keyring module, loaded on the first call: a module that cannot
    // be found or lacks its entry point says so instead.
    EXPECT_TRUE(keyring.lastError().contains(QStringLiteral("application object")))
        << keyring.lastError().toStdString();
}

} // namespace
