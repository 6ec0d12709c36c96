#include "app/LoginSettings.h"
#include "app/PasswordStore.h"
#include "app/Settings.h"
#include "support/QtPrinting.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

QByteArray allSettingsFiles(const QString& folder)
{
    QByteArray all;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        f.open(QIODevice::ReadOnly);
        all += f.readAll();
    }
    return all;
}

TEST(LoginSettings, SavesTheLoginAndKeepsThePasswordOutOfTheFile)
{
    QTemporaryDir folder;
    app::MemoryPasswordStore keyring;
    {
        app::Settings settings(folder.path());
        app::SaveLoginSettings(settings, keyring,
                               {QStringLiteral(" dbserver:5433 "), QStringLiteral(" novak "),
                                QStringLiteral("Tajne-heslo9")},
                               data::DatabaseChoice::NonFerrous);
    }
    app::Settings settings(folder.path());
    const app::LoginData back = app::loadLoginSettings(settings, keyring);
    EXPECT_EQ(back.server, QStringLiteral("dbserver:5433"));
    EXPECT_EQ(back.user, QStringLiteral("novak"));
    EXPECT_EQ(back.password, QStringLiteral("Tajne-heslo9"));
    EXPECT_EQ(settings.value(app::SettingKey::Prg), QStringLiteral("NZ"));
    EXPECT_FALSE(allSettingsFiles(folder.path()).contains("Tajne-heslo9"));

    // While both databases are still on offer the last choice stays as it was.
    app::SaveLoginSettings(settings, keyring, back, data::DatabaseChoice::Both);
    EXPECT_EQ(settings.value(app::SettingKey::Prg), QStringLiteral("NZ"));
}

} // namespace
