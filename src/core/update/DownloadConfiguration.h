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

// The proxy of the settings dialog (its password from the keyring) and, over FTP with the
// authentication "None", the maker's account; otherwise FTP logs in anonymously.
DownloadSettings downloadSettingsOf(const app::Settings& settings, app::PasswordStore& passwords);

// An update password names the package's files: up to 8 of [A-Za-z0-9_-], trimmed.
bool isUpdatePassword(const QString& password);

// The address of the descriptor the update password names: over FTP when the setting
// "NormalOrFTP" asks for it, otherwise over HTTP. Empty when that server is not configured.
QString packageAddress(const app::Settings& settings, const QString& password,
                       data::DatabaseKind kind);

} // namespace update
