/*
 * Reads and writes the per-user settings through two INI-backed QSettings objects: one for the
 * program's own application and one for "PelZak". Each SettingKey is looked up in definitionOf and
 * turned into a "section/name" path. The store is picked by comparing the definition's application
 * name. A missing value falls back to a fixed default or to the computer name. Window positions,
 * geometries and column widths skip the key table: they live under fixed sections of the program
 * file, keyed by window name. Password keys take only empty values, and sync flushes both files.
 */
#include "app/Settings.h"

#include "app/SystemServices.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <stdexcept>

namespace app
{

namespace
{

const QString FormSection = QStringLiteral("Form");
const QString GeometrySection = QStringLiteral("FormGeometry");
const QString ColumnWidthSection = QStringLiteral("ColumnWidths");
// The text formPosition returns for a window that has no stored position.
const QString NoFormPosition = QStringLiteral("0,0");

QString keyPath(const QString& section, const QString& name)
{
    // QSettings reads "/" as the split between group and key, so "User" and "Server" end up as key
    // Server in the [User] section.
    return section + QLatin1Char('/') + name;
}

QString keyPath(const SettingDefinition& definition)
{
    return keyPath(QLatin1String(definition.section), QLatin1String(definition.name));
}

std::unique_ptr<QSettings> openIni(const QString& folder, const char* application)
{
    // For example, a folder ".../BREX 32" and application "PelZak" give ".../BREX 32/PelZak.ini".
    const QString file = QDir(folder).filePath(QLatin1String(application) + QLatin1String(".ini"));
    return std::make_unique<QSettings>(file, QSettings::IniFormat);
}

// An INI value written by hand as 0,0 without quotes comes back as a list; it is still text.
QString asText(const QVariant& stored)
{
    // In IniFormat, QSettings parses an unquoted comma-separated value into a QStringList. A
    // stored 0,0 comes back as ["0","0"] and is joined back to "0,0".
    if (stored.metaType().id() == QMetaType::QStringList)
        return stored.toStringList().join(QLatin1Char(','));
    return stored.toString();
}

bool holdsPassword(SettingKey key)
{
    return key == SettingKey::Pass || key == SettingKey::ProxyPass;
}

} // namespace

// m_folder is declared before m_program and m_maker, so it is set first; both openIni calls depend
// on it already holding the resolved folder.
Settings::Settings(const QString& folder)
    : m_folder(folder.isEmpty() ? defaultFolder() : folder),
      m_program(openIni(m_folder, ProgramSettingsApplication)), m_maker(openIni(m_folder, "PelZak"))
{
}

Settings::~Settings() = default;

QString Settings::defaultFolder()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QLatin1String(ProgramSettingsApplication));
}

QSettings& Settings::storeOf(const SettingDefinition& definition) const
{
    // Any definition whose application is not exactly the program's name is served by the maker
    // store.
    const bool isProgram = qstrcmp(definition.application, ProgramSettingsApplication) == 0;
    return isProgram ? *m_program : *m_maker;
}

QString Settings::defaultValue(SettingKey key) const
{
    const SettingDefinition& definition = definitionOf(key);
    // ComputerName is asked on every read, so this default follows the current host name rather
    // than a stored copy.
    if (definition.defaultSource == DefaultSource::ComputerName)
        return ComputerName();
    return QString::fromUtf8(definition.fixedDefault);
}

QString Settings::value(SettingKey key) const
{
    const SettingDefinition& definition = definitionOf(key);
    const QVariant stored = storeOf(definition).value(keyPath(definition));
    // A stored empty string is valid and wins over the default; only a key that is absent gets the
    // default.
    QString text = stored.isValid() ? asText(stored) : defaultValue(key);
    // A server name pasted with its line break would never connect.
    if (key == SettingKey::Server) {
        text.remove(QLatin1Char('\n'));
        text.remove(QLatin1Char('\r'));
    }
    return text;
}

void Settings::setValue(SettingKey key, const QString& value)
{
    // An empty value passes, so a password key can still be written as empty.
    if (holdsPassword(key) && !value.isEmpty())
        throw std::invalid_argument("passwords belong in a PasswordStore, not in the settings");
    const SettingDefinition& definition = definitionOf(key);
    // QSettings keeps the write in memory; it reaches the file on sync or when the store is
    // destroyed.
    storeOf(definition).setValue(keyPath(definition), value);
}

void Settings::remove(SettingKey key)
{
    const SettingDefinition& definition = definitionOf(key);
    storeOf(definition).remove(keyPath(definition));
}

bool Settings::contains(SettingKey key) const
{
    const SettingDefinition& definition = definitionOf(key);
    return storeOf(definition).contains(keyPath(definition));
}

void Settings::applyStartupOverrides()
{
    // This goes through setValue, so it overwrites Join in the program's file on every start.
    setValue(SettingKey::Join, QStringLiteral("1"));
}

QString Settings::formPosition(const QString& windowName) const
{
    const QVariant stored = m_program->value(keyPath(FormSection, windowName));
    return stored.isValid() ? asText(stored) : NoFormPosition;
}

std::optional<WindowPlacement> Settings::formGeometry(const QString& windowName) const
{
    const QVariant stored = m_program->value(keyPath(GeometrySection, windowName));
    // parseFormGeometry gives nullopt for text it cannot read, so a corrupt entry behaves like a
    // missing one.
    return stored.isValid() ? parseFormGeometry(asText(stored)) : std::nullopt;
}

void Settings::storeFormPosition(const QString& windowName, const WindowPlacement& placement)
{
    // This is an exact text comparison: "2" or " 1" counts as off here, whereas
    // SettingsDialogValues treats any nonzero number as on.
    if (value(SettingKey::Position) != QLatin1String("1"))
        return;
    // Each part is written only when its formatter yields text. A placement that gives no geometry
    // leaves the previously stored geometry in place.
    if (const auto text = formatFormPosition(placement))
        m_program->setValue(keyPath(FormSection, windowName), *text);
    if (const auto text = formatFormGeometry(placement))
        m_program->setValue(keyPath(GeometrySection, windowName), *text);
}

ColumnWidths Settings::columnWidths(const QString& windowName) const
{
    const QVariant stored = m_program->value(keyPath(ColumnWidthSection, windowName));
    return stored.isValid() ? parseColumnWidths(asText(stored)) : ColumnWidths();
}

void Settings::storeColumnWidths(const QString& windowName, const ColumnWidths& widths)
{
    // Unlike storeFormPosition, this does not check the Position setting.
    m_program->setValue(keyPath(ColumnWidthSection, windowName), formatColumnWidths(widths));
}

void Settings::sync()
{
    m_program->sync();
    m_maker->sync();
}

} // namespace app
