#pragma once

#include "app/PasswordStore.h"
#include "app/ProxyFromEnvironment.h"

#include <QString>

// The values the settings dialog edits, read from the settings store and written back only
// when the user confirms.
namespace app
{

class Settings;

// How the update logs in to the proxy ("Authentification").
enum class ProxyAuthentication {
    Unset, // a missing or unknown value: no option is chosen and nothing is written back
    None,
    UserAtHost,         // "Auth1": USER@HOST
    UserAtHostAndLogin, // "Auth2": USER@HOST and a login
};

ProxyAuthentication proxyAuthenticationFromText(const QString& stored);
// "None", "Auth1", "Auth2"; empty for Unset.
QString proxyAuthenticationText(ProxyAuthentication authentication);

// Which proxy fields the chosen login needs: without a login no proxy field counts, USER@HOST
// needs the address and port, with a login all four. Nothing chosen leaves all four open.
struct ProxyFieldStates {
    bool address = true;
    bool port = true;
    bool user = true;
    bool password = true;
};
ProxyFieldStates proxyFieldStates(ProxyAuthentication authentication);

// A stored Boolean: "True" (any case) or a number other than 0; anything else, and a missing
// value, is false.
bool settingIsTrue(const QString& stored);

struct SettingsDialogValues {
    int language = 0; // the offset: 0, 3000, 6000, 9000
    bool picture = false;
    bool position = false;
    bool run = false;
    // Whether equal cells are merged; it applies to this run only, every start merges.
    bool join = false;
    bool useFtp = false;
    QString proxyAddress;
    QString proxyPort;
    QString proxyUser;
    QString proxyPassword;
    ProxyAuthentication authentication = ProxyAuthentication::Unset;

    // The stored values; an empty proxy address or port takes the system's proxy.
    // currentLanguage is the language the program speaks now.
    static SettingsDialogValues load(const Settings& settings, PasswordStore& passwords,
                                     const std::optional<ProxyAddress>& systemProxy,
                                     int currentLanguage);

    // Writes what the user changed from `shown`, the values the dialog opened with: a value
    // never written keeps meaning what each reader makes of a missing one (the title picture
    // shows), and a system proxy shown in the fields is not made a setting. The proxy password
    // goes to the password store, never to the settings. Returns how the password store took
    // the password (Ok when it was not changed).
    PasswordStore::Status save(Settings& settings, PasswordStore& passwords,
                               const SettingsDialogValues& shown) const;
};

} // namespace app
