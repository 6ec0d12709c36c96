/*
 * Converts between the text held in Settings and the typed values the settings dialog edits. load
 * reads each value through Settings, fills empty proxy fields from the system proxy, and takes the
 * proxy password from the password store. save compares every field with the snapshot the dialog
 * opened with and writes only those that differ, so a missing key that the user did not touch
 * stays missing. Flags are stored as "1"/"0", except NormalOrFTP, which uses "True"/"False"; the
 * proxy login is stored as "None", "Auth1" or "Auth2".
 */
#include "app/SettingsDialogValues.h"

#include "app/Settings.h"
#include "app/StoredPasswords.h"
#include "app/TextTable.h"

namespace app
{

namespace
{

bool settingIsOn(const Settings& settings, SettingKey key)
{
    // The text is trimmed, then parsed: " 1 " and "-1" are on. "yes" fails to parse, gives 0 and
    // is off.
    return settings.value(key).trimmed().toInt() != 0;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ProxyAuthentication proxyAuthenticationFromText(const QString& stored)
{
    // Matching is case-sensitive, so "none" or any other text gives Unset.
    if (stored == QLatin1String("None"))
        return ProxyAuthentication::None;
    if (stored == QLatin1String("Auth1"))
        return ProxyAuthentication::UserAtHost;
    if (stored == QLatin1String("Auth2"))
        return ProxyAuthentication::UserAtHostAndLogin;
    return ProxyAuthentication::Unset;
}

QString proxyAuthenticationText(ProxyAuthentication authentication)
{
    switch (authentication) {
    case ProxyAuthentication::None:
        return QStringLiteral("None");
    case ProxyAuthentication::UserAtHost:
        return QStringLiteral("Auth1");
    case ProxyAuthentication::UserAtHostAndLogin:
        return QStringLiteral("Auth2");
    case ProxyAuthentication::Unset:
        break;
    }
    // Unset maps to an empty string, and save skips Unset, so that string is never written.
    return {};
}

ProxyFieldStates proxyFieldStates(ProxyAuthentication authentication)
{
    switch (authentication) {
    case ProxyAuthentication::None:
        // The values are positional: address, port, user, password.
        return {false, false, false, false};
    case ProxyAuthentication::UserAtHost:
        return {true, true, false, false};
    case ProxyAuthentication::UserAtHostAndLogin:
    case ProxyAuthentication::Unset:
        break;
    }
    // Default-constructed: all four fields are true, both for a login with credentials and for
    // Unset.
    return {};
}

bool settingIsTrue(const QString& stored)
{
    const QString text = stored.trimmed();
    // Examples: "TRUE" and "2" are true; "False" is not numeric and gives false; "" gives false.
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    bool numeric = false;
    const int number = text.toInt(&numeric);
    return numeric && number != 0;
}

SettingsDialogValues SettingsDialogValues::load(const Settings& settings, PasswordStore& passwords,
                                                const std::optional<ProxyAddress>& systemProxy,
                                                int currentLanguage)
{
    SettingsDialogValues values;
    // An offset outside the four known ones falls back to Czech, so the dialog always has a
    // language chosen.
    values.language = isLanguageOffset(currentLanguage) ? currentLanguage : lang::Czech;
    values.picture = settingIsOn(settings, SettingKey::Picture);
    values.position = settingIsOn(settings, SettingKey::Position);
    values.run = settingIsOn(settings, SettingKey::Run);
    values.join = settingIsOn(settings, SettingKey::Join);
    // NormalOrFTP is stored as "True"/"False", which settingIsOn would read as 0. That is why
    // settingIsTrue parses it.
    values.useFtp = settingIsTrue(settings.value(SettingKey::NormalOrFTP));

    // The filled-in proxy goes into both the loaded values and the dialog's snapshot. save
    // therefore sees no change and does not store a system proxy the user merely looked at.
    const ProxyFields proxy = withSystemProxy(
        {settings.value(SettingKey::ProxyAdres), settings.value(SettingKey::ProxyPort)},
        systemProxy);
    values.proxyAddress = proxy.address;
    values.proxyPort = proxy.port;
    values.proxyUser = settings.value(SettingKey::ProxyUser);
    const PasswordStore::Loaded password = loadProxyPassword(passwords);
    // Any status other than Ok, for example a missing keyring, leaves the field empty.
    if (password.status == PasswordStore::Status::Ok)
        values.proxyPassword = password.password;
    values.authentication =
        proxyAuthenticationFromText(settings.value(SettingKey::Authentification));
    return values;
}

PasswordStore::Status SettingsDialogValues::save(Settings& settings, PasswordStore& passwords,
                                                 const SettingsDialogValues& shown) const
{
    // A generic lambda, used with bool, int, QString and the enum alike. The text argument is
    // built before the comparison, even when nothing is written.
    auto changed = [&settings](SettingKey key, const auto& value, const auto& before,
                               const QString& text) {
        if (value != before)
            settings.setValue(key, text);
    };
    // join has no line here; its value is loaded but never written back.
    changed(SettingKey::Picture, picture, shown.picture, onOff(picture));
    changed(SettingKey::Position, position, shown.position, onOff(position));
    changed(SettingKey::Run, run, shown.run, onOff(run));
    // A language outside the four offsets is not written.
    if (isLanguageOffset(language))
        changed(SettingKey::Language, language, shown.language, QString::number(language));
    changed(SettingKey::ProxyAdres, proxyAddress, shown.proxyAddress, proxyAddress);
    changed(SettingKey::ProxyPort, proxyPort, shown.proxyPort, proxyPort);
    changed(SettingKey::ProxyUser, proxyUser, shown.proxyUser, proxyUser);
    changed(SettingKey::NormalOrFTP, useFtp, shown.useFtp,
            useFtp ? QStringLiteral("True") : QStringLiteral("False"));
    // Unset is skipped, so a missing or unknown stored value stays as it was.
    if (authentication != ProxyAuthentication::Unset)
        changed(SettingKey::Authentification, authentication, shown.authentication,
                proxyAuthenticationText(authentication));
    // The password is compared with the opened value, not with the store. When unchanged, neither
    // the store nor the settings are touched.
    if (proxyPassword == shown.proxyPassword)
        return PasswordStore::Status::Ok;
    // saveProxyPassword also clears ProxyPass in the settings, and an empty password deletes the
    // keyring entry.
    return saveProxyPassword(passwords, settings, proxyPassword);
}

} // namespace app
