#pragma once

#include "app/PasswordStore.h"

namespace app
{

class Settings;

// The login password and the proxy password are saved in a PasswordStore (the keyring in the
// program). The settings keys "Pass" and "ProxyPass" are cleared on every save, so no readable
// password stays in the settings file; without a keyring the password is simply not kept and
// the user types it again.
// An empty password removes the stored one.
PasswordStore::Status saveLoginPassword(PasswordStore& store, Settings& settings,
                                        const QString& password);
PasswordStore::Loaded loadLoginPassword(PasswordStore& store);

PasswordStore::Status saveProxyPassword(PasswordStore& store, Settings& settings,
                                        const QString& password);
PasswordStore::Loaded loadProxyPassword(PasswordStore& store);

} // namespace app
