/*
 * Tests the system helpers: adding a trailing separator, looking up a path whatever the case of
 * its last name, creating the temp and help folders, reading the data and temp folders from
 * environment variables, the computer name, and trace output. ScopedEnvironment sets a variable
 * for one test and puts back its old value, or its absence, on destruction. TraceCapture installs
 * a Qt message handler that collects messages logged under the brex.trace category into one static
 * list. Each trace test clears that list after installing the handler, because the list lives for
 * the whole process.
 */
#include "app/SystemServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "support/QtPrinting.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

using app::PathExists;
using app::WithBackslash;

namespace
{

// Sets an environment variable for the length of a test and puts the old state back.
class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_name(name),
          m_old(qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt)
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_old)
            qputenv(m_name, *m_old);
        else
            qunsetenv(m_name);
    }

private:
    // Only the caller's pointer is kept, so the name must outlive this object; the string literals
    // used here do.
    const char* m_name;
    std::optional<QByteArray> m_old;
};

TEST(SystemServices, WithBackslashAddsOneSeparatorOnly)
{
    // Each pair is input and expected output. A trailing slash or backslash is kept as it is, any
    // other ending gains one forward slash, and the root stays a single slash.
    const std::vector<std::pair<const char*, const char*>> cases{
        {"/srv/brex", "/srv/brex/"},
        {"/srv/brex/", "/srv/brex/"},
        {"data\\", "data\\"},
        {"Temp", "Temp/"},
        {"/", "/"},
    };
    for (const auto& [folder, expected] : cases)
        EXPECT_EQ(WithBackslash(QString::fromUtf8(folder)), QString::fromUtf8(expected)) << folder;
}

class PathExistsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Creates Data/Sub and an empty Data/Brex.INI; the case lookups below are checked against
        // these names.
        ASSERT_TRUE(QDir(m_root.path()).mkpath(QStringLiteral("Data/Sub")));
        QFile file(at("Data/Brex.INI"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QString at(const char* relative) const { return m_root.filePath(QString::fromUtf8(relative)); }

    QTemporaryDir m_root;
};

TEST_F(PathExistsTest, FollowsThePathTheFolderOrNeither)
{
    struct Case {
        QString path;
        QString folder;
        bool exists;
    };
    const std::vector<Case> cases{
        // Path only: the name is found in its folder whatever its case.
        {at("Data/Brex.INI"), {}, true},
        {at("Data/brex.ini"), {}, true},
        {at("Data/BREX.INI"), {}, true},
        {at("Data/sub"), {}, true},
        {at("Data/Brex.txt"), {}, false},
        {at("Missing/Brex.INI"), {}, false},
        {at("Data/"), {}, true},
        // Folder only: the folder itself.
        {{}, at("Data/Sub"), true},
        {{}, at("Data/Nowhere"), false},
        // Both: the path decides.
        {at("Data/Brex.INI"), at("Data/Nowhere"), true},
        {at("Data/Nowhere"), at("Data/Sub"), false},
        // Neither.
        {{}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PathExists(c.path, c.folder), c.exists)
            << "path " << c.path.toStdString() << ", folder " << c.folder.toStdString();
}

TEST(SystemServices, PrepareFoldersMakesTempAndHelpOnce)
{
    QTemporaryDir root;
    const QString data = root.filePath(QStringLiteral("data"));
    ASSERT_TRUE(QDir().mkpath(data));

    // The result is the Temp folder under the given data folder, with its trailing separator.
    const QString temp = app::PrepareFolders(data);
    EXPECT_EQ(temp, data + QStringLiteral("/Temp/"));
    EXPECT_TRUE(QFileInfo(temp).isDir());
    EXPECT_TRUE(QFileInfo(data + QStringLiteral("/BrexHelp")).isDir());

    // A second start finds both and keeps what the windows left in them.
    QFile kept(temp + QStringLiteral("ozn1.bin"));
    ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
    kept.close();
    // Passing the data folder with a trailing slash must give the same path, so the separator is
    // not doubled; the file made above must survive the second call.
    EXPECT_EQ(app::PrepareFolders(data + QLatin1Char('/')), temp);
    EXPECT_TRUE(kept.exists());
}

TEST(SystemServices, DataFolderFollowsTheEnvironmentAndIsMade)
{
    QTemporaryDir root;
    const QString wanted = root.filePath(QStringLiteral("brex data"));
    // The folder does not exist beforehand, so dataFolder must create it as well as return the
    // variable's value.
    ScopedEnvironment data("BREX_DATA_DIR", wanted.toUtf8());
    EXPECT_EQ(app::dataFolder(), wanted);
    EXPECT_TRUE(QFileInfo(wanted).isDir());
}

TEST(SystemServices, TempFolderIsTheSystemsWithItsSeparator)
{
    QTemporaryDir root;
    ScopedEnvironment temp("TMPDIR", root.path().toUtf8());
    // With TMPDIR pointing at the temporary root, the expected result is that path plus one slash.
    EXPECT_EQ(app::WindowsTempFolder(), root.path() + QLatin1Char('/'));
}

TEST(SystemServices, ComputerNameIsNeverEmpty)
{
    const QString name = app::ComputerName();
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(name.contains(QChar(0)));
}

// Collects what Qt logs under the trace category while it lives.
class TraceCapture
{
public:
    // Keeps the handler it replaces and restores it on destruction. Messages in other categories
    // are dropped, not passed on to the earlier handler.
    TraceCapture() { m_previous = qInstallMessageHandler(&TraceCapture::handle); }
    ~TraceCapture() { qInstallMessageHandler(m_previous); }
    static QStringList& lines()
    {
        // Function-local static shared by every capture and kept between tests, which is why each
        // test clears it.
        static QStringList captured;
        return captured;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (qstrcmp(context.category, "brex.trace") == 0)
            lines().append(message);
    }
    QtMessageHandler m_previous;
};

TEST(SystemServices, WriteTraceRecordsNothingByDefault)
{
    ScopedEnvironment off("BREX_TRACE", "0");
    TraceCapture capture;
    // Cleared after the handler is installed, so lines left by an earlier test cannot be counted.
    TraceCapture::lines().clear();
    app::WriteTrace(QStringLiteral("Kontrola prihlaseni"), true);
    EXPECT_TRUE(TraceCapture::lines().isEmpty());
}

TEST(SystemServices, WriteTracePrintsWhenAskedByTheEnvironment)
{
    ScopedEnvironment on("BREX_TRACE", "1");
    TraceCapture capture;
    TraceCapture::lines().clear();
    app::WriteTrace(QStringLiteral("Kontrola prihlaseni"), true);
    app::WriteTrace(QStringLiteral("Ukonceni aplikace"), false);
    // More lines than calls may arrive, so the first message is looked for in the joined output
    // while the last line must equal the second message exactly.
    ASSERT_GE(TraceCapture::lines().size(), 2);
    EXPECT_TRUE(TraceCapture::lines()
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("Kontrola prihlaseni")));
    EXPECT_EQ(TraceCapture::lines().last(), QStringLiteral("Ukonceni aplikace"));
}

TEST(SystemServices, WriteTraceFeedsAnInstalledSink)
{
    std::vector<std::pair<QString, bool>> received;
    // The sink receives each text with its startNew flag in call order. Setting an empty function
    // removes it, so the call after removal must add nothing to received.
    app::setTraceSink(
        [&](const QString& text, bool startNew) { received.emplace_back(text, startNew); });
    app::WriteTrace(QStringLiteral("Start"), true);
    app::WriteTrace(QStringLiteral("Pripojeni"), false);
    app::setTraceSink({});
    app::WriteTrace(QStringLiteral("after removal"), false);

    const std::vector<std::pair<QString, bool>> expected{{QStringLiteral("Start"), true},
                                                         {QStringLiteral("Pripojeni"), false}};
    EXPECT_EQ(received, expected);
}

} // namespace
