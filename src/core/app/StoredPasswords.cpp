/*
 * Maps the two password settings keys to keyring account names and routes saves and loads through
 * a PasswordStore. A save first removes the plain settings key. It then stores the new password
 * or, when the password is empty, deletes the keyring entry. Loads read only the keyring.
 */
#include "app/StoredPasswords.h"

#include "app/Settings.h"

namespace app
{

namespace
{

// The keyring entry is named after the settings key it replaces: "User/Pass",
// "FTPConnect/ProxyPass".
QString accountOf(SettingKey key)
{
    const SettingDefinition& definition = definitionOf(key);
    // The account is the definition's section, "/", and its name, so each key gets its own entry.
    return QLatin1String(definition.section) + QLatin1Char('/') + QLatin1String(definition.name);
}

PasswordStore::Status savePassword(PasswordStore& store, Settings& settings, SettingKey key,
                                   const QString& password)
{
    // The key is removed before the store is called, so the old plaintext value is gone even when
    // the keyring then fails.
    settings.remove(key);
    const QString account = accountOf(key);
    if (password.isEmpty()) {
        const PasswordStore::Status status = store.remove(account);
        // Removing an entry that was never stored counts as success.
        return status == PasswordStore::Status::NotFound ? PasswordStore::Status::Ok : status;
    }
    return store.save(account, password);
}

} // namespace

PasswordStore::Status saveLoginPassword(PasswordStore& store, Settings& settings,
                                        const QString& password)
{
    return savePassword(store, settings, SettingKey::Pass, password);
}

PasswordStore::Loaded loadLoginPassword(PasswordStore& store)
{
    return store.load(accountOf(SettingKey::Pass));
}

PasswordStore::Status saveProxyPassword(PasswordStore& store, Settings& settings,
                                        const QString& password)
{
    return savePassword(store, settings, SettingKey::ProxyPass, password);
}

PasswordStore::Loaded loadProxyPassword(PasswordStore& store)
{
    return store.load(accountOf(SettingKey::ProxyPass));
}

} // namespace app
