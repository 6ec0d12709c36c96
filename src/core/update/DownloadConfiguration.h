#pragma once

#include "data/ElementLists.h"
#include "update/PackageDownload.h"

namespace app
{
class PasswordStore;
class Settings;
} // namespace app

// Where and how the update window and the command line fetch a package, from the settings.
namespace update
{

// The proxy of the settings dialog (its password from the keyring) as the chosen proxy login
// ("Authentification") uses it: without a chosen login it is the proxy of every transfer and
// FTP logs in anonymously; "None" reaches the FTP server directly with the maker's account;
// "Auth1" and "Auth2" log in to it through the FTP proxy as "account@server", "Auth2" after
// the proxy's own login. With a login chosen, HTTP takes the proxy of the environment.
DownloadSettings downloadSettingsOf(const app::Settings& settings, app::PasswordStore& passwords);

// An update password names the package's files: up to 8 of [A-Za-z0-9_-], trimmed.
bool isUpdatePassword(const QString& password);

// The address of the descriptor the update password names: over FTP when the setting
// "NormalOrFTP" asks for it, otherwise over HTTP. Empty when that server is not configured.
QString packageAddress(const app::Settings& settings, const QString& password,
                       data::DatabaseKind kind);

// The small file at the root of the maker's web server that tells whether it answers; empty
// when no web server is set.
QString probeAddress(const app::Settings& settings);

} // namespace update
