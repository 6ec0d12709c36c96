#pragma once

#include "app/PasswordStore.h"
#include "data/ElementLists.h"

#include <QString>

namespace app
{

class Settings;

// What the login dialog last used: saved once the server accepted it, read back to fill the
// dialog and to reconnect when the user picks the other database on the title screen.
struct LoginData {
    QString server;
    QString user;
    QString password;
};

// Server and user go to the settings, the password to the keyring (never to the settings
// file), and, unless both databases are still on offer, the database chosen as "Prg" ("_Z" or
// "NZ", the end of its name). Gives what became of the password.
PasswordStore::Status SaveLoginSettings(Settings& settings, PasswordStore& passwords,
                                        const LoginData& login, data::DatabaseChoice database);

LoginData loadLoginSettings(const Settings& settings, PasswordStore& passwords);

} // namespace app
