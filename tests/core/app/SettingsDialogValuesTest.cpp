/*
 * Tests how the settings dialog's values are loaded from the ini-backed Settings and a password
 * store, and how they are saved back. Each test gets a fresh temporary folder, a Settings object
 * rooted in it and an in-memory password store. Saving compares the edited values with a baseline,
 * which is the values that were loaded and shown, and writes only the fields that differ. The
 * proxy password goes to the store and never to the file. The free functions that turn stored text
 * into choices, and a login choice into enabled proxy fields, are checked table by table.
 */
#include "app/SettingsDialogValues.h"

#include "app/Settings.h"
#include "app/StoredPasswords.h"

#include "support/QtPrinting.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using app::ProxyAuthentication;
using app::SettingKey;
using app::SettingsDialogValues;

class SettingsDialogValuesTest : public ::testing::Test
{
protected:
    // With nothing stored, the language comes from this argument only when it is one of the
    // accepted offsets: 6000 gives 6000, but 1234 gives 0.
    SettingsDialogValues load(int language = 0,
                              const std::optional<app::ProxyAddress>& system = std::nullopt)
    {
        return SettingsDialogValues::load(settings, passwords, system, language);
    }
    // Syncs first so that pending writes reach disk before the raw bytes are read. If the file
    // cannot be opened, the result is an empty array, and a later contains() check then passes
    // trivially.
    QByteArray settingsFile()
    {
        settings.sync();
        QFile file(folder.filePath(QStringLiteral("BREX 32.ini")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir folder;
    // Members are initialised in declaration order, so folder already exists when its path is
    // handed to settings here.
    app::Settings settings{folder.path()};
    app::MemoryPasswordStore passwords;
};

TEST_F(SettingsDialogValuesTest, NothingStoredShowsTheDefaults)
{
    const SettingsDialogValues values = load(6000);
    EXPECT_EQ(values.language, 6000);
    EXPECT_FALSE(values.picture);
    EXPECT_FALSE(values.position);
    EXPECT_FALSE(values.run);
    EXPECT_FALSE(values.join);
    EXPECT_FALSE(values.useFtp);
    // No system proxy was passed, so the proxy fields stay empty.
    EXPECT_TRUE(values.proxyAddress.isEmpty());
    EXPECT_TRUE(values.proxyPort.isEmpty());
    EXPECT_TRUE(values.proxyPassword.isEmpty());
    // Unset means nothing is stored, which is distinct from an explicit None.
    EXPECT_EQ(values.authentication, ProxyAuthentication::Unset);
    // A language offset that is none of the four shows Czech.
    EXPECT_EQ(load(1234).language, 0);
}

TEST_F(SettingsDialogValuesTest, SavedValuesComeBackAndThePasswordStaysOutOfTheFile)
{
    SettingsDialogValues chosen;
    chosen.language = 9000;
    chosen.picture = true;
    chosen.position = true;
    chosen.run = true;
    chosen.join = true;
    chosen.useFtp = true;
    chosen.proxyAddress = QStringLiteral("proxy.example");
    chosen.proxyPort = QStringLiteral("3128");
    chosen.proxyUser = QStringLiteral("anna");
    chosen.proxyPassword = QStringLiteral("Tajne-heslo_42");
    chosen.authentication = ProxyAuthentication::UserAtHostAndLogin;
    // The baseline is what an empty store loads, so every field set above differs from it and is
    // written. The returned status is the password store's result.
    EXPECT_EQ(chosen.save(settings, passwords, load(0)), app::PasswordStore::Status::Ok);

    // Each kind of value has its own stored text: the language as a decimal, picture as "1", FTP
    // use as "True" and this login as "Auth2".
    EXPECT_EQ(settings.value(SettingKey::Language), QStringLiteral("9000"));
    EXPECT_EQ(settings.value(SettingKey::Picture), QStringLiteral("1"));
    EXPECT_EQ(settings.value(SettingKey::NormalOrFTP), QStringLiteral("True"));
    EXPECT_EQ(settings.value(SettingKey::Authentification), QStringLiteral("Auth2"));
    // Merging cells is not kept: every start merges.
    EXPECT_FALSE(settings.contains(SettingKey::Join));
    // The password text and the ProxyPass key are both absent from the synced file, yet the store
    // returns the password.
    const QByteArray file = settingsFile();
    EXPECT_FALSE(file.contains("Tajne")) << file.toStdString();
    EXPECT_FALSE(file.contains("ProxyPass")) << file.toStdString();
    EXPECT_EQ(app::loadProxyPassword(passwords).password, chosen.proxyPassword);

    const SettingsDialogValues again = load(9000);
    EXPECT_TRUE(again.picture && again.position && again.run && again.useFtp);
    // The join box was ticked when saving, but it reads back false because it is never stored.
    EXPECT_FALSE(again.join);
    EXPECT_EQ(again.proxyAddress, chosen.proxyAddress);
    EXPECT_EQ(again.proxyPort, chosen.proxyPort);
    EXPECT_EQ(again.proxyUser, chosen.proxyUser);
    EXPECT_EQ(again.proxyPassword, chosen.proxyPassword);
    EXPECT_EQ(again.authentication, chosen.authentication);

    chosen.picture = false;
    chosen.useFtp = false;
    chosen.proxyPassword.clear();
    // Saving against the reloaded baseline writes the unticked boxes as "0" and "False", and an
    // empty password deletes the store entry.
    chosen.save(settings, passwords, again);
    EXPECT_EQ(settings.value(SettingKey::Picture), QStringLiteral("0"));
    EXPECT_EQ(settings.value(SettingKey::NormalOrFTP), QStringLiteral("False"));
    EXPECT_EQ(app::loadProxyPassword(passwords).status, app::PasswordStore::Status::NotFound);
}

// OK without a change writes nothing: a missing value keeps meaning what its reader makes of it
// (the title picture shows while "Picture" is missing), and the system's proxy shown in the
// fields does not become a setting.
TEST_F(SettingsDialogValuesTest, NothingChangedWritesNothing)
{
    const app::ProxyAddress system{QStringLiteral("proxy.example"), QStringLiteral("3128")};
    // The system proxy fills the address and port fields even though neither is stored.
    const SettingsDialogValues shown = load(3000, system);
    // The baseline equals the shown values, so no listed key is written, not even the proxy that
    // came from the system.
    EXPECT_EQ(shown.save(settings, passwords, shown), app::PasswordStore::Status::Ok);
    for (const SettingKey key :
         {SettingKey::Picture, SettingKey::Position, SettingKey::Run, SettingKey::Language,
          SettingKey::ProxyAdres, SettingKey::ProxyPort, SettingKey::ProxyUser,
          SettingKey::NormalOrFTP, SettingKey::Authentification})
        EXPECT_FALSE(settings.contains(key)) << static_cast<int>(key);

    // Only the one box the user ticked is written.
    SettingsDialogValues chosen = shown;
    chosen.run = true;
    // Only run differs from the baseline, so it is the only key written.
    chosen.save(settings, passwords, shown);
    EXPECT_EQ(settings.value(SettingKey::Run), QStringLiteral("1"));
    EXPECT_FALSE(settings.contains(SettingKey::Picture));
}

TEST_F(SettingsDialogValuesTest, NoChosenLoginKeepsTheStoredOne)
{
    // This text matches none of the recognised login texts, so the dialog loads it as Unset.
    settings.setValue(SettingKey::Authentification, QStringLiteral("Kerberos"));
    SettingsDialogValues values = load();
    EXPECT_EQ(values.authentication, ProxyAuthentication::Unset);
    // Unset against an Unset baseline is no change, so the stored text survives the save.
    values.save(settings, passwords, load());
    EXPECT_EQ(settings.value(SettingKey::Authentification), QStringLiteral("Kerberos"));
}

TEST_F(SettingsDialogValuesTest, SystemProxyFillsOnlyWhatIsNotStored)
{
    const app::ProxyAddress system{QStringLiteral("b"), QStringLiteral("21")};
    EXPECT_EQ(load(0, system).proxyAddress, QStringLiteral("b"));
    settings.setValue(SettingKey::ProxyAdres, QStringLiteral("mine"));
    // The fill works field by field: the stored address wins, while the port, still not stored,
    // comes from the system.
    const SettingsDialogValues values = load(0, system);
    EXPECT_EQ(values.proxyAddress, QStringLiteral("mine"));
    EXPECT_EQ(values.proxyPort, QStringLiteral("21"));
}

TEST(SettingsDialogValues, StoredTextsReadAsChoices)
{
    // Matching ignores case and surrounding spaces, and "1" or "-1" also count as true. Empty text
    // and any other word read as false.
    const std::pair<const char*, bool> booleans[] = {
        {"True", true},   {"true", true}, {" TRUE ", true}, {"1", true},   {"-1", true},
        {"False", false}, {"0", false},   {"", false},      {"ano", false}};
    for (const auto& [text, expected] : booleans)
        EXPECT_EQ(app::settingIsTrue(QString::fromUtf8(text)), expected) << text;

    // Matching is case-sensitive, so "auth1" reads as Unset, as does empty text.
    const std::pair<const char*, ProxyAuthentication> logins[] = {
        {"None", ProxyAuthentication::None},
        {"Auth1", ProxyAuthentication::UserAtHost},
        {"Auth2", ProxyAuthentication::UserAtHostAndLogin},
        {"auth1", ProxyAuthentication::Unset},
        {"", ProxyAuthentication::Unset}};
    for (const auto& [text, expected] : logins) {
        EXPECT_EQ(app::proxyAuthenticationFromText(QString::fromUtf8(text)), expected) << text;
        // The round trip is checked only for recognised choices, because Unset has no text of its
        // own.
        if (expected != ProxyAuthentication::Unset) {
            EXPECT_EQ(app::proxyAuthenticationText(expected), QString::fromUtf8(text));
        }
    }
}

TEST(SettingsDialogValues, ChosenLoginDecidesWhichProxyFieldsCount)
{
    struct Case {
        ProxyAuthentication login;
        bool address, port, user, password;
    };
    // None disables every proxy field and UserAtHost enables only the address and port. A login
    // choice or Unset enables all four.
    const Case cases[] = {
        {ProxyAuthentication::None, false, false, false, false},
        {ProxyAuthentication::UserAtHost, true, true, false, false},
        {ProxyAuthentication::UserAtHostAndLogin, true, true, true, true},
        {ProxyAuthentication::Unset, true, true, true, true},
    };
    for (const Case& c : cases) {
        const app::ProxyFieldStates states = app::proxyFieldStates(c.login);
        EXPECT_EQ(states.address, c.address);
        EXPECT_EQ(states.port, c.port);
        EXPECT_EQ(states.user, c.user);
        EXPECT_EQ(states.password, c.password);
    }
}

} // namespace
