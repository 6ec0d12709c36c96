#pragma once

#include "app/ColumnWidths.h"
#include "app/SettingKey.h"
#include "app/WindowPosition.h"

#include <QString>

#include <memory>

class QSettings;

namespace app
{

// The per-user settings store: one INI file per application ("BREX 32.ini", "PelZak.ini") in
// the settings folder, sections and keys as the program has always named them. Every value is
// a string; a missing value reads as its default.
class Settings
{
public:
    // folder: where the INI files live; empty means "BREX 32" under the standard per-user
    // config location, the same file QSettings gives organisation and application "BREX 32".
    explicit Settings(const QString& folder = QString());
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    QString value(SettingKey key) const;
    // "Pass" and "ProxyPass" take no password (std::invalid_argument): StoredPasswords.h keeps
    // passwords in the keyring.
    void setValue(SettingKey key, const QString& value);
    void remove(SettingKey key);
    // Whether a value is stored at all. The title screen shows its picture when "Picture" is
    // missing, although the default everywhere else is "0".
    bool contains(SettingKey key) const;
    QString defaultValue(SettingKey key) const;

    // Values every start writes whatever was stored before: cells are merged ("Join" = "1").
    void applyStartupOverrides();

    // The stored position of a window, "0,0" when none; see WindowPosition.h for its form.
    QString formPosition(const QString& windowName) const;
    // The stored state and normal geometry of a window; nullopt when none or unreadable.
    std::optional<WindowPlacement> formGeometry(const QString& windowName) const;
    // Stores the window's position (and its geometry when it has one) when the user keeps
    // positions ("Position" is "1").
    void storeFormPosition(const QString& windowName, const WindowPlacement& placement);

    // The column widths the user set in a kind of window; kept whatever "Position" says.
    ColumnWidths columnWidths(const QString& windowName) const;
    void storeColumnWidths(const QString& windowName, const ColumnWidths& widths);

    QString folder() const { return m_folder; }
    // Writes pending changes to disk; also done when the object goes away.
    void sync();

    static QString defaultFolder();

private:
    QSettings& storeOf(const SettingDefinition& definition) const;

    QString m_folder;
    std::unique_ptr<QSettings> m_program;
    std::unique_ptr<QSettings> m_maker;
};

} // namespace app
