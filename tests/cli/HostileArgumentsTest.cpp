// Every command and option of brex-cli that takes a value, given the hostile strings on both
// backends: each line ends in a result or in one clear line of message, never in a crash or in
// an error of the server.

#include "CliTestSupport.h"

#include "support/HostileStrings.h"
#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>

using clitest::CliRun;

namespace
{

// "@" stands for the value tried.
QList<QStringList> linesToTry()
{
    QList<QStringList> lines = {
        {"--db", "@", "countries"},
        {"--lang", "@", "countries"},
        {"--format", "@", "countries"},
        {"grades", "--countries", "@"},
        {"grades", "--countries", "CZE,@"},
        {"search", "designation", "@"},
        {"search", "designation", "@", "--countries", "@"},
        {"search", "standard", "--kind", "@"},
        {"search", "standard", "--number", "@"},
        {"search", "standard", "--kind", "DIN", "--number", "@"},
        {"search", "composition", "@"},
        {"search", "composition", "C=@"},
        {"search", "composition", "C=0.1-@"},
        {"search", "composition", "@=0.2-0.3"},
        {"equivalents", "similarity", "@"},
        {"equivalents", "similarity", "CZE:@"},
        {"equivalents", "similarity", "@:12 050"},
        {"equivalents", "composition", "@"},
        {"equivalents", "composition", "CZE:15 142", "--entry", "@"},
        {"equivalents", "composition", "CZE:15 142", "--entry", "C=@"},
        {"properties", "@"},
        {"properties", "CZE:@"},
        {"properties", "CZE:12 050", "--condition", "@"},
        {"properties", "CZE:12 050", "--heat", "--condition", "@"},
        {"types", "@"},
        {"package", "verify", "@"},
        {"package", "verify", "@.zaf"},
        {"package", "verify", "missing.zaf", "--public-key", "@"},
        {"package", "keygen", "--out", "@"},
        {"search", "designation", "X5CrNi*", "--report", "@"},
    };
    // The options of a report, in every format that takes them.
    for (const char* format : {"txt", "rtf", "html", "csv"}) {
        const QStringList report = {"search", "designation", "X5CrNi*", "--report", format};
        const QString file = QStringLiteral("report.") + QLatin1String(format);
        lines << report + QStringList{"--output", file, "--title", "@"}
              << report + QStringList{"--output", file, "--columns", "@"}
              << report + QStringList{"--output", file, "--csv-separator", "@"}
              << report + QStringList{"--output", file, "--encoding", "@"}
              << report + QStringList{"--output", "@"};
    }
    return lines;
}

// What a server says when a statement it was sent is malformed, in either backend's words.
bool looksLikeServerError(const QString& message)
{
    static const QRegularExpression serverWords(
        QStringLiteral("syntax|unrecognized token|no such column|unterminated|invalid byte "
                       "sequence|ERROR:|near \"|incomplete input"),
        QRegularExpression::CaseInsensitiveOption);
    return serverWords.match(message).hasMatch();
}

class HostileArgumentsTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        // Files a line names are written into a folder of the test's own.
        m_previous = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(m_folder.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(m_previous);
        BothBackends::TearDown();
    }

private:
    QTemporaryDir m_folder;
    QString m_previous;
};

TEST_P(HostileArgumentsTest, EveryLineEndsInAResultOrOneClearMessage)
{
    if (!connection)
        GTEST_SKIP() << server->unavailableReason().toStdString();
    const db::ConnectionParams demo = clitest::demoServer(GetParam());
    for (const QStringList& line : linesToTry()) {
        for (const auto& hostile : testsupport::hostileStrings()) {
            // A command line cannot carry a NUL: the system ends the word there.
            if (hostile.value.contains(QChar(0)))
                continue;
            QStringList arguments = line;
            for (QString& word : arguments)
                word.replace(QLatin1Char('@'), hostile.value);
            SCOPED_TRACE(line.join(QLatin1Char(' ')).toStdString() + " with " + hostile.name);
            const CliRun run = clitest::runCli(demo, arguments);
            ASSERT_TRUE(run.status == 0 || run.status == 1 || run.status == 2) << run.status;
            if (run.status == 0) {
                // A search that finds nothing may offer the nearest designations, nothing else.
                EXPECT_TRUE(run.err.isEmpty() ||
                            run.err.startsWith(QLatin1String("Nothing found for \"")))
                    << run.err.toStdString();
                continue;
            }
            const QStringList said = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            ASSERT_EQ(said.size(), 1) << run.err.toStdString();
            EXPECT_TRUE(said[0].startsWith(QLatin1String("brex-cli: ")) && said[0].size() > 12)
                << said[0].toStdString();
            EXPECT_FALSE(looksLikeServerError(said[0])) << said[0].toStdString();
        }
    }
}

BREX_INSTANTIATE_BOTH_BACKENDS(HostileArgumentsTest);

} // namespace
