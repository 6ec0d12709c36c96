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
    return settings.value(key).trimmed().toInt() != 0;
}

QString onOff(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

ProxyAuthentication proxyAuthenticationFromText(const QString& stored)
{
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
    return {};
}

ProxyFieldStates proxyFieldStates(ProxyAuthentication authentication)
{
    switch (authentication) {
    case ProxyAuthentication::None:
        return {false, false, false, false};
    case ProxyAuthentication::UserAtHost:
        return {true, true, false, false};
    case ProxyAuthentication::UserAtHostAndLogin:
    case ProxyAuthentication::Unset:
        break;
    }
    return {};
}

bool settingIsTrue(const QString& stored)
{
    const QString text = stored.trimmed();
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
    values.language = isLanguageOffset(currentLanguage) ? currentLanguage : lang::Czech;
    values.picture = settingIsOn(settings, SettingKey::Picture);
    values.position = settingIsOn(settings, SettingKey::Position);
    values.run = settingIsOn(settings, SettingKey::Run);
    values.join = settingIsOn(settings, SettingKey::Join);
    values.useFtp = settingIsTrue(settings.value(SettingKey::NormalOrFTP));

    const ProxyFields proxy = withSystemProxy(
        {settings.value(SettingKey::ProxyAdres), settings.value(SettingKey::ProxyPort)},
        systemProxy);
    values.proxyAddress = proxy.address;
    values.proxyPort = proxy.port;
    values.proxyUser = settings.value(SettingKey::ProxyUser);
    const PasswordStore::Loaded password = loadProxyPassword(passwords);
    if (password.status == PasswordStore::Status::Ok)
        values.proxyPassword = password.password;
    values.authentication =
        proxyAuthenticationFromText(settings.value(SettingKey::Authentification));
    return values;
}

PasswordStore::Status SettingsDialogValues::save(Settings& settings, PasswordStore& passwords) const
{
    settings.setValue(SettingKey::Picture, onOff(picture));
    settings.setValue(SettingKey::Position, onOff(position));
    settings.setValue(SettingKey::Run, onOff(run));
    if (isLanguageOffset(language))
        settings.setValue(SettingKey::Language, QString::number(language));
    settings.setValue(SettingKey::ProxyAdres, proxyAddress);
    settings.setValue(SettingKey::ProxyPort, proxyPort);
    settings.setValue(SettingKey::ProxyUser, proxyUser);
    settings.setValue(SettingKey::NormalOrFTP,
                      useFtp ? QStringLiteral("True") : QStringLiteral("False"));
    if (authentication != ProxyAuthentication::Unset)
        settings.setValue(SettingKey::Authentification, proxyAuthenticationText(authentication));
    return saveProxyPassword(passwords, settings, proxyPassword);
}

} // namespace app
