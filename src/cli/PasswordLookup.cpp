/*
 * Supplies the context's password lookup. It returns BREX_PASSWORD when that variable is set,
 * otherwise the keyring's login password. It returns an empty string when the keyring load does
 * not report Ok.
 */
#include "PasswordLookup.h"

#include "app/KeyringPasswordStore.h"
#include "app/StoredPasswords.h"

namespace cli
{

CommandContext::PasswordLookup defaultPasswordLookup()
{
    return [] {
        if (qEnvironmentVariableIsSet("BREX_PASSWORD"))
            return qEnvironmentVariable("BREX_PASSWORD");
        app::KeyringPasswordStore keyring;
        const app::PasswordStore::Loaded loaded = app::loadLoginPassword(keyring);
        return loaded.status == app::PasswordStore::Status::Ok ? loaded.password : QString();
    };
}

} // namespace cli
