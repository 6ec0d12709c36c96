// What the settings say about an update: the pending data phase and the package's address.

#include "app/Settings.h"
#include "update/DownloadConfiguration.h"
#include "update/PendingUpdate.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// One stored triple for the Aktual, AktualRok and AktualMesic keys, and whether readPendingUpdate
// must accept it.
struct PendingCase {
    const char* kind;
    const char* year;
    const char* month;
    bool pending;
};

TEST(PendingUpdate, OnlyExactValuesArePendingAndDamagedOnesAreCleared)
{
    // Only "Z" or "NZ" with a four-digit year and an unpadded month from 1 to 12 is accepted here;
    // a lowercase kind, the year "26", months 13, 0 and "011", an empty kind or date, and the year
    // 1999 are all refused.
    const PendingCase cases[] = {
        {"Z", "2026", "11", true},   {"NZ", "2031", "1", true},  {"z", "2026", "11", false},
        {"Z", "26", "11", false},    {"Z", "2026", "13", false}, {"Z", "2026", "0", false},
        {"Z", "2026", "011", false}, {"", "2026", "11", false},  {"Z", "", "", false},
        {"Z", "1999", "5", false},
    };
    // One settings folder serves every case, which works because each case writes all three keys
    // before reading them.
    QTemporaryDir folder;
    app::Settings settings(folder.path());
    for (const PendingCase& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + "/" + c.year + "/" + c.month);
        settings.setValue(app::SettingKey::Aktual, QLatin1String(c.kind));
        settings.setValue(app::SettingKey::AktualRok, QLatin1String(c.year));
        settings.setValue(app::SettingKey::AktualMesic, QLatin1String(c.month));
        const auto pending = update::readPendingUpdate(settings);
        ASSERT_EQ(pending.has_value(), c.pending);
        if (pending) {
            // The parsed numbers equal the text read as an integer; for example, month "1" gives
            // 1.
            EXPECT_EQ(pending->year, QByteArray(c.year).toInt());
            EXPECT_EQ(pending->month, QByteArray(c.month).toInt());
            // Stored again, it reads the same.
            update::storePendingUpdate(settings, *pending);
            // Storing what was read and reading it again must give back the same kind.
            const auto again = update::readPendingUpdate(settings);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->kind, pending->kind);
            update::clearPendingUpdate(settings);
        }
        // For a refused case the read itself must have emptied all three keys; for an accepted one
        // clearPendingUpdate did.
        EXPECT_TRUE(settings.value(app::SettingKey::Aktual).isEmpty());
        EXPECT_TRUE(settings.value(app::SettingKey::AktualRok).isEmpty());
        EXPECT_TRUE(settings.value(app::SettingKey::AktualMesic).isEmpty());
    }
}

// One pair of server settings and a password, with the address packageAddress must build from
// them.
struct AddressCase {
    const char* protocol; // NormalOrFTP
    const char* server;
    const char* password;
    data::DatabaseKind kind;
    const char* address; // "" when there is none
};

TEST(PackageAddress, PasswordNamesTheDescriptorOnTheChosenServer)
{
    using K = data::DatabaseKind;
    const AddressCase cases[] = {
        {"False", "www.example.test", " a1_b-2 ", K::Ferrous,
         "http://www.example.test/download/brex32/aktual/a1_b-2.zaf"},
        {"", "http://127.0.0.1:8080/", "x", K::NonFerrous,
         "http://127.0.0.1:8080/download/brex32/aktual/x.naf"},
        {"True", "ftp.example.test", "x", K::Ferrous,
         "ftp://ftp.example.test/quelmarsit_do/download/brex32/aktual/x.zaf"},
        {"False", "", "x", K::Ferrous, ""},
        {"False", "www.example.test", "", K::Ferrous, ""},
        {"False", "www.example.test", "../x", K::Ferrous, ""},
        {"False", "www.example.test", "a/b", K::Ferrous, ""},
        {"False", "www.example.test", "123456789", K::Ferrous, ""},
    };
    for (const AddressCase& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + c.server + " [" + c.password + "]");
        // Each case has a fresh folder, so no value carries over from the one before.
        QTemporaryDir folder;
        app::Settings settings(folder.path());
        settings.setValue(app::SettingKey::NormalOrFTP, QLatin1String(c.protocol));
        settings.setValue(app::SettingKey::HttpServer, QLatin1String(c.server));
        // Both servers hold the same host, so the protocol setting alone decides the scheme and
        // path.
        settings.setValue(app::SettingKey::FtpServer, QLatin1String(c.server));
        EXPECT_EQ(update::packageAddress(settings, QLatin1String(c.password), c.kind),
                  QLatin1String(c.address));
    }
}

} // namespace
