/*
 * Tests Settings, which maps each key to a section and key in one of two ini files, "BREX 32" and
 * "PelZak", in a given folder. Missing keys read as fixed defaults, and values written by other
 * programs or by hand are read back. Window positions, geometry and column widths are also stored,
 * each under its own rules. The fixture pairs a Settings object over a temporary folder with
 * helpers that read or write the same files through a separate QSettings, or as raw bytes. This
 * bypasses Settings, so the tests see the on-disk format itself.
 */
#include "app/Settings.h"

#include "app/SystemServices.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <stdexcept>

using app::SettingKey;
using app::Settings;
using app::WindowPlacement;

namespace
{

class SettingsTest : public ::testing::Test
{
protected:
    QString iniPath(const char* application) const
    {
        // The application name becomes the file name, so "BREX 32" maps to "BREX 32.ini" in the
        // test folder.
        return m_folder.filePath(QLatin1String(application) + QLatin1String(".ini"));
    }
    // What another program (or a person with an editor) finds in the file.
    QVariant rawValue(const char* application, const QString& key) const
    {
        // A separate reader sees only what is on disk, so Settings must be synced before its
        // writes show here.
        return QSettings(iniPath(application), QSettings::IniFormat).value(key);
    }
    void writeRaw(const char* application, const QString& key, const QVariant& value) const
    {
        // The temporary QSettings is destroyed at the end of the statement, and its destructor
        // writes the change to the file.
        QSettings(iniPath(application), QSettings::IniFormat).setValue(key, value);
    }
    void writeFile(const char* application, const QByteArray& text) const
    {
        // Opening a QFile WriteOnly truncates it, so the given text replaces the whole file. A
        // failed open makes the ASSERT return from this helper early.
        QFile file(iniPath(application));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_folder;
    // This member is declared after m_folder, so the folder exists before Settings is built over
    // its path.
    Settings m_settings{m_folder.path()};
};

struct DefaultCase {
    SettingKey key;
    const char* expected;
};

class SettingsDefaults : public SettingsTest, public ::testing::WithParamInterface<DefaultCase>
{
};

TEST_P(SettingsDefaults, MissingValuesReadAsTheirDefault)
{
    // The value is not stored, yet value() still returns the listed default.
    EXPECT_FALSE(m_settings.contains(GetParam().key));
    EXPECT_EQ(m_settings.value(GetParam().key), QString::fromUtf8(GetParam().expected));
}

// Server is left out because its default depends on the machine. Both password keys default to
// empty text.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsDefaults,
    ::testing::Values(DefaultCase{SettingKey::Language, "0"}, DefaultCase{SettingKey::Join, "0"},
                      DefaultCase{SettingKey::Picture, "0"}, DefaultCase{SettingKey::Position, "0"},
                      DefaultCase{SettingKey::Run, "0"}, DefaultCase{SettingKey::Prg, ""},
                      DefaultCase{SettingKey::UID, "sa"}, DefaultCase{SettingKey::Pass, ""},
                      DefaultCase{SettingKey::Aktual, ""},
                      DefaultCase{SettingKey::SpecialPassword, "lune4826"},
                      DefaultCase{SettingKey::ProxyPass, ""},
                      DefaultCase{SettingKey::NormalOrFTP, "False"},
                      DefaultCase{SettingKey::FtpUser, "quelmarsit"},
                      DefaultCase{SettingKey::FtpPassword, "Hb4kWz71QcPe_"},
                      DefaultCase{SettingKey::FtpFolder, "/quelmarsit_do/download/brex32/aktual/"},
                      DefaultCase{SettingKey::HttpFolder, "/download/brex32/aktual/"},
                      DefaultCase{SettingKey::HttpProbeFile, "/NEMAZAT.TXT"}));

TEST_F(SettingsTest, TheServerDefaultsToThisComputer)
{
    // The default comes from ComputerName(), so it varies by host and is checked against that call
    // rather than a constant.
    EXPECT_EQ(m_settings.value(SettingKey::Server), app::ComputerName());
}

struct PlaceCase {
    SettingKey key;
    const char* application;
    const char* sectionAndKey;
};

class SettingsPlaces : public SettingsTest, public ::testing::WithParamInterface<PlaceCase>
{
};

TEST_P(SettingsPlaces, ValuesLiveUnderTheirApplicationSectionAndKey)
{
    const auto& c = GetParam();
    // Each case writes a different text, so a key landing in another key's slot would fail the
    // comparison.
    const QString written = QStringLiteral("value of ") + QLatin1String(c.sectionAndKey);
    m_settings.setValue(c.key, written);
    m_settings.sync();
    // The write lands in the named application file under section/key, so other programs can read
    // it there.
    EXPECT_EQ(rawValue(c.application, QLatin1String(c.sectionAndKey)).toString(), written);

    writeRaw(c.application, QLatin1String(c.sectionAndKey), QStringLiteral("edited"));
    // A fresh Settings reads the raw edit, and the cached state in m_settings cannot hide it.
    EXPECT_EQ(Settings(m_folder.path()).value(c.key), QStringLiteral("edited"));
}

// The FTP and HTTP server keys and the FTP user and password live in the PelZak file. Every other
// key lives in BREX 32.
INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsPlaces,
    ::testing::Values(PlaceCase{SettingKey::Language, "BREX 32", "Options/Language"},
                      PlaceCase{SettingKey::Join, "BREX 32", "Options/Join"},
                      PlaceCase{SettingKey::Picture, "BREX 32", "Options/Picture"},
                      PlaceCase{SettingKey::Position, "BREX 32", "Options/Position"},
                      PlaceCase{SettingKey::Run, "BREX 32", "Options/Run"},
                      PlaceCase{SettingKey::Prg, "BREX 32", "Options/Prg"},
                      PlaceCase{SettingKey::Server, "BREX 32", "User/Server"},
                      PlaceCase{SettingKey::UID, "BREX 32", "User/UID"},
                      PlaceCase{SettingKey::Aktual, "BREX 32", "User/Aktual"},
                      PlaceCase{SettingKey::AktualMesic, "BREX 32", "User/AktualMesic"},
                      PlaceCase{SettingKey::AktualRok, "BREX 32", "User/AktualRok"},
                      PlaceCase{SettingKey::SpecialPassword, "BREX 32", "User/SpecialPassword"},
                      PlaceCase{SettingKey::ProxyAdres, "BREX 32", "FTPConnect/ProxyAdres"},
                      PlaceCase{SettingKey::ProxyPort, "BREX 32", "FTPConnect/ProxyPort"},
                      PlaceCase{SettingKey::ProxyUser, "BREX 32", "FTPConnect/ProxyUser"},
                      PlaceCase{SettingKey::NormalOrFTP, "BREX 32", "FTPConnect/NormalOrFTP"},
                      PlaceCase{SettingKey::Authentification, "BREX 32",
                                "FTPConnect/Authentification"},
                      PlaceCase{SettingKey::FtpUser, "PelZak", "FTPConnect/User"},
                      PlaceCase{SettingKey::FtpPassword, "PelZak", "FTPConnect/Password"},
                      PlaceCase{SettingKey::FtpServer, "PelZak", "FTPConnect/Server"},
                      PlaceCase{SettingKey::HttpServer, "PelZak", "HTTPConnect/Server"}));

TEST_F(SettingsTest, ServerIsReadWithoutLineBreaks)
{
    writeRaw("BREX 32", QStringLiteral("User/Server"), QStringLiteral("\r\nDB-SERVER\r\n01\n"));
    // Line breaks are removed everywhere in the value, not just trimmed from the ends:
    // "\r\nDB-SERVER\r\n01\n" becomes "DB-SERVER01".
    EXPECT_EQ(m_settings.value(SettingKey::Server), QStringLiteral("DB-SERVER01"));
    // Only the server: other values keep what they hold.
    writeRaw("BREX 32", QStringLiteral("User/UID"), QStringLiteral("sa\r\n"));
    EXPECT_EQ(m_settings.value(SettingKey::UID), QStringLiteral("sa\r\n"));
}

TEST_F(SettingsTest, ContainsTellsAStoredValueFromADefault)
{
    EXPECT_FALSE(m_settings.contains(SettingKey::Picture));
    // Storing a value equal to the default still counts as contained. Only remove() makes the key
    // missing again.
    m_settings.setValue(SettingKey::Picture, QStringLiteral("0"));
    EXPECT_TRUE(m_settings.contains(SettingKey::Picture));
    m_settings.remove(SettingKey::Picture);
    EXPECT_FALSE(m_settings.contains(SettingKey::Picture));
}

TEST_F(SettingsTest, EveryStartMergesCellsWhateverWasStored)
{
    m_settings.setValue(SettingKey::Join, QStringLiteral("0"));
    m_settings.setValue(SettingKey::Run, QStringLiteral("1"));
    // Startup forces Join to "1" whatever was stored, and leaves other values such as Run as they
    // were.
    m_settings.applyStartupOverrides();
    EXPECT_EQ(m_settings.value(SettingKey::Join), QStringLiteral("1"));
    EXPECT_EQ(m_settings.value(SettingKey::Run), QStringLiteral("1"));
}

TEST_F(SettingsTest, ValuesSurviveTheProgram)
{
    m_settings.setValue(SettingKey::Language, QStringLiteral("6000"));
    m_settings.setValue(SettingKey::FtpServer, QStringLiteral("ftp.local"));
    m_settings.sync();
    // After sync, a new Settings over the same folder reads values from both files.
    const Settings again(m_folder.path());
    EXPECT_EQ(again.value(SettingKey::Language), QStringLiteral("6000"));
    EXPECT_EQ(again.value(SettingKey::FtpServer), QStringLiteral("ftp.local"));
}

TEST_F(SettingsTest, PasswordKeysTakeNoPassword)
{
    // A non-empty value for either password key throws std::invalid_argument, and nothing reaches
    // the file. An empty value is accepted.
    EXPECT_THROW(m_settings.setValue(SettingKey::Pass, QStringLiteral("secret")),
                 std::invalid_argument);
    EXPECT_THROW(m_settings.setValue(SettingKey::ProxyPass, QStringLiteral("secret")),
                 std::invalid_argument);
    m_settings.sync();
    EXPECT_FALSE(rawValue("BREX 32", QStringLiteral("User/Pass")).isValid());
    EXPECT_FALSE(rawValue("BREX 32", QStringLiteral("FTPConnect/ProxyPass")).isValid());
    EXPECT_NO_THROW(m_settings.setValue(SettingKey::Pass, QString()));
}

TEST_F(SettingsTest, FormPositionDefaultsToMaximised)
{
    // A form with no stored position reads as "0,0", which the test names as maximised.
    EXPECT_EQ(m_settings.formPosition(QStringLiteral("frmTabZeme")), QStringLiteral("0,0"));
}

TEST_F(SettingsTest, FormPositionWrittenByHandIsRead)
{
    // Unquoted, as a person would type it.
    writeFile("BREX 32", "[Form]\nfrmTabZeme=1500,3000\nfrmHledat=\"30,45\"\n");
    // Unquoted and quoted entries both read, and the quotes are stripped.
    Settings settings(m_folder.path());
    EXPECT_EQ(settings.formPosition(QStringLiteral("frmTabZeme")), QStringLiteral("1500,3000"));
    EXPECT_EQ(settings.formPosition(QStringLiteral("frmHledat")), QStringLiteral("30,45"));
}

TEST_F(SettingsTest, PositionsAreStoredOnlyWhenTheUserKeepsThem)
{
    const QString window = QStringLiteral("frmTabZeme");
    // In a normal state, position 100,200 is stored as "1500,3000", each coordinate multiplied by
    // 15.
    const WindowPlacement placed{WindowPlacement::State::Normal, {100, 200}, 96, {}};

    m_settings.storeFormPosition(window, placed);
    // Position is still off by default, so the store is ignored and the default is read.
    EXPECT_EQ(m_settings.formPosition(window), QStringLiteral("0,0"));

    m_settings.setValue(SettingKey::Position, QStringLiteral("1"));
    m_settings.storeFormPosition(window, placed);
    EXPECT_EQ(m_settings.formPosition(window), QStringLiteral("1500,3000"));
    m_settings.sync();
    EXPECT_EQ(rawValue("BREX 32", QStringLiteral("Form/frmTabZeme")).toString(),
              QStringLiteral("1500,3000"));

    // A minimised window leaves the last position; a maximised one stores the mark.
    m_settings.storeFormPosition(window, {WindowPlacement::State::Minimized, {5, 5}, 96, {}});
    EXPECT_EQ(m_settings.formPosition(window), QStringLiteral("1500,3000"));
    m_settings.storeFormPosition(window, {WindowPlacement::State::Maximized, {5, 5}, 96, {}});
    EXPECT_EQ(m_settings.formPosition(window), QStringLiteral("0,0"));

    // Switched off again: windows still open where they were last stored.
    m_settings.storeFormPosition(window, placed);
    m_settings.setValue(SettingKey::Position, QStringLiteral("0"));
    m_settings.storeFormPosition(window, {WindowPlacement::State::Normal, {1, 1}, 96, {}});
    EXPECT_EQ(m_settings.formPosition(window), QStringLiteral("1500,3000"));
}

TEST_F(SettingsTest, ColumnWidthsAreKeptPerKindOfWindow)
{
    // Widths are kept per window name, so another name has none.
    m_settings.storeColumnWidths(QStringLiteral("frmTabZeme"),
                                 {{QStringLiteral("znacka"), 140}, {QStringLiteral("norma"), 320}});
    m_settings.sync();
    Settings again(m_folder.path());
    EXPECT_EQ(again.columnWidths(QStringLiteral("frmTabZeme")),
              (app::ColumnWidths{{QStringLiteral("znacka"), 140}, {QStringLiteral("norma"), 320}}));
    EXPECT_TRUE(again.columnWidths(QStringLiteral("frmHledani_podle")).isEmpty());

    // Written by hand: what cannot be a column and its width is left out, the rest is read.
    writeFile("BREX 32", "[ColumnWidths]\nfrmTabZeme=\"znacka=140, norma=x,drop table=5,"
                         "zeme=0,poznamka=99999,cvyznam = 60,\"\n");
    EXPECT_EQ(
        Settings(m_folder.path()).columnWidths(QStringLiteral("frmTabZeme")),
        (app::ColumnWidths{{QStringLiteral("znacka"), 140}, {QStringLiteral("cvyznam"), 60}}));
}

TEST_F(SettingsTest, AMaximisedWindowKeepsTheGeometryItHadBefore)
{
    const QString window = QStringLiteral("frmTabZeme");
    m_settings.setValue(SettingKey::Position, QStringLiteral("1"));
    // Position is on, but no geometry has been stored yet, so the lookup is empty.
    EXPECT_FALSE(m_settings.formGeometry(window).has_value());
    const QRect normal(100, 200, 900, 600);
    // A maximised placement keeps its state together with the normal geometry it had before.
    m_settings.storeFormPosition(window, {WindowPlacement::State::Maximized, {}, 96, normal});
    const auto stored = m_settings.formGeometry(window);
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->state, WindowPlacement::State::Maximized);
    EXPECT_EQ(stored->normalGeometry, normal);
    // The older position is still written for settings files that only know it.
    EXPECT_EQ(m_settings.formPosition(window), QStringLiteral("0,0"));

    m_settings.sync();
    // An unparseable entry yields no geometry at all rather than partial values.
    writeFile("BREX 32", "[FormGeometry]\nfrmTabZeme=sideways 1,2,3,4\n");
    EXPECT_FALSE(Settings(m_folder.path()).formGeometry(window).has_value());
}

} // namespace
