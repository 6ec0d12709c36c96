/*
 * Saves and restores the login dialog's last values. Server, user and database kind go to
 * Settings, and the password goes through saveLoginPassword and loadLoginPassword to the given
 * PasswordStore.
 */
#include "app/LoginSettings.h"

#include "app/Settings.h"
#include "app/StoredPasswords.h"

namespace app
{

PasswordStore::Status SaveLoginSettings(Settings& settings, PasswordStore& passwords,
                                        const LoginData& login, data::DatabaseChoice database)
{
    // Server and user are trimmed before they are stored. The password is trimmed as well.
    settings.setValue(SettingKey::Server, login.server.trimmed());
    settings.setValue(SettingKey::UID, login.user.trimmed());
    const PasswordStore::Status kept =
        saveLoginPassword(passwords, settings, login.password.trimmed());
    // Only a concrete ferrous or non-ferrous choice writes Prg. Any other choice leaves the stored
    // value as it was.
    if (database == data::DatabaseChoice::Ferrous || database == data::DatabaseChoice::NonFerrous)
        settings.setValue(SettingKey::Prg,
                          data::databaseName(database == data::DatabaseChoice::Ferrous
                                                 ? data::DatabaseKind::Ferrous
                                                 : data::DatabaseKind::NonFerrous)
                              .right(2));
    // Synced before returning, so the values reach the settings file even if the program ends soon
    // after.
    settings.sync();
    return kept;
}

LoginData loadLoginSettings(const Settings& settings, PasswordStore& passwords)
{
    LoginData login;
    login.server = settings.value(SettingKey::Server);
    login.user = settings.value(SettingKey::UID);
    const auto loaded = loadLoginPassword(passwords);
    // When the password is not found, or the store is unavailable, the login's password stays
    // empty.
    if (loaded.status == PasswordStore::Status::Ok)
        login.password = loaded.password;
    return login;
}

} // namespace app
