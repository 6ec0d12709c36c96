/*
 * Tests the list of programs connected to one database. oneRowPerProgramAndComputer keeps one row
 * per program title and computer, with the earliest login, ordered by login time with missing
 * times first. loginTimeText shows a time in local time. The server tests open real extra
 * connections carrying a program identity and announce them through Presence. They check that
 * ConnectedWorkstations shows a change only after refresh(), keeps its current row in range, and
 * marks connections of other tools as other programs.
 */
#include "app/ConnectedWorkstations.h"

#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QDeadlineTimer>
#include <QThread>
#include <gtest/gtest.h>

namespace
{

using app::ConnectedProgram;

QDateTime at(const char* isoTime)
{
    return QDateTime::fromString(QString::fromLatin1(isoTime), Qt::ISODate);
}

TEST(ConnectedWorkstations, OneRowPerProgramAndComputerWithItsFirstLogin)
{
    // The two BREX 32 sessions on dilna-7 become one row at 08:30, while brex-cli on the same
    // computer keeps its own row, so five sessions give four rows.
    const QList<ConnectedProgram> sessions = {
        {QStringLiteral("dilna-7"), QStringLiteral("BREX 32"), at("2024-03-01T10:05:00Z")},
        {QStringLiteral("konstrukce-2"), QStringLiteral("BREX 32"), at("2024-03-01T09:00:00Z")},
        {QStringLiteral("dilna-7"), QStringLiteral("BREX 32"), at("2024-03-01T08:30:00Z")},
        {QStringLiteral("dilna-7"), QStringLiteral("brex-cli"), at("2024-03-01T08:30:00Z")},
        {QStringLiteral("sklad"), QStringLiteral("BREX 32"), QDateTime()},
    };
    const QList<ConnectedProgram> rows = app::oneRowPerProgramAndComputer(sessions);
    ASSERT_EQ(rows.size(), 4);
    // First connected first; a time the server did not give comes first.
    EXPECT_EQ(rows.at(0).computerName, QStringLiteral("sklad"));
    EXPECT_EQ(rows.at(1).programTitle, QStringLiteral("BREX 32"));
    EXPECT_EQ(rows.at(1).computerName, QStringLiteral("dilna-7"));
    EXPECT_EQ(rows.at(1).loginTime, at("2024-03-01T08:30:00Z"));
    EXPECT_EQ(rows.at(2).programTitle, QStringLiteral("brex-cli"));
    EXPECT_EQ(rows.at(3).computerName, QStringLiteral("konstrukce-2"));
}

TEST(ConnectedWorkstations, LoginTimeIsShownInLocalTime)
{
    const QDateTime utc = at("2024-03-01T08:30:05Z");
    // The expected text uses the same local conversion, so the check holds in any time zone.
    EXPECT_EQ(app::loginTimeText(utc),
              utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    EXPECT_TRUE(app::loginTimeText(QDateTime()).isEmpty());
}

class ConnectedWorkstationsOnServer : public testsupport::BothBackends
{
protected:
    // Members are destroyed in reverse order, so the presence goes before the connection it was
    // made from.
    struct Program {
        std::unique_ptr<db::Connection> connection;
        std::unique_ptr<app::Presence> presence;
    };
    // A program connected to the test database as the program title on that computer.
    Program connectProgram(const QString& computer)
    {
        const app::ProgramIdentity identity{QStringLiteral("BREX 32"), computer};
        db::ConnectionParams params = server->params().withDatabase(QStringLiteral("BREX32_Z"));
        // The identity travels as the connection's application name.
        params.applicationName = identity.applicationName();
        Program program;
        program.connection = db::Connection::open(params);
        program.presence = app::Presence::forConnection(*program.connection, identity);
        program.presence->announce();
        return program;
    }
    // The rows of this program; on a server the test's own connection is listed beside them
    // as another program.
    static QStringList computersOfThisProgram(const app::ConnectedWorkstations& list)
    {
        QStringList computers;
        for (const ConnectedProgram& program : list.rows()) {
            // Rows of other programs are left out, since on a server the test's own connection is
            // listed among them.
            if (!program.otherProgram)
                computers << program.computerName;
        }
        computers.sort();
        return computers;
    }
};

TEST_P(ConnectedWorkstationsOnServer, RefreshShowsAProgramThatConnectedSince)
{
    Program here = connectProgram(QStringLiteral("dilna-7"));
    app::ConnectedWorkstations list(*here.presence);
    list.refresh();
    EXPECT_EQ(computersOfThisProgram(list), QStringList{QStringLiteral("dilna-7")});
    // Counts are compared with this starting value rather than fixed numbers, because other rows
    // may be present.
    const int before = list.count();
    EXPECT_EQ(list.current(), 0);
    EXPECT_EQ(list.positionText(), QStringLiteral("1 / %1").arg(before));

    Program other = connectProgram(QStringLiteral("konstrukce-2"));
    EXPECT_EQ(list.count(), before); // nothing changes until the refresh
    list.setCurrent(0);
    list.refresh();
    EXPECT_EQ(computersOfThisProgram(list),
              (QStringList{QStringLiteral("dilna-7"), QStringLiteral("konstrukce-2")}));
    ASSERT_EQ(list.count(), before + 1);
    // The last row reads "n / n", counting from 1.
    list.setCurrent(before);
    EXPECT_EQ(list.positionText(), QStringLiteral("%1 / %1").arg(before + 1));
    // A position past the end is clamped to the last row.
    list.setCurrent(before + 5);
    EXPECT_EQ(list.current(), before);

    other.presence->withdraw();
    other.connection.reset();
    // A server lets a closed session go a moment after the client left.
    QDeadlineTimer deadline(5000);
    // Refreshes every 50 ms until the closed session leaves or 5 s pass; the sleep runs only when
    // the loop is about to repeat.
    do {
        list.refresh();
    } while (list.count() > before && !deadline.hasExpired() && (QThread::msleep(50), true));
    EXPECT_EQ(computersOfThisProgram(list), QStringList{QStringLiteral("dilna-7")});
    EXPECT_EQ(list.current(), 0);
}

TEST_P(ConnectedWorkstationsOnServer, OtherProgramsAreListedButCountForNothing)
{
    // The tool connection below is opened only on Postgres.
    if (GetParam() != db::Backend::Postgres)
        GTEST_SKIP() << "only a server has connections of other programs";
    Program here = connectProgram(QStringLiteral("dilna-7"));
    db::ConnectionParams params = server->params().withDatabase(QStringLiteral("BREX32_Z"));
    params.applicationName = QStringLiteral("psql");
    auto tool = db::Connection::open(params);

    bool toolListed = false;
    for (const ConnectedProgram& program : here.presence->connectedPrograms()) {
        if (program.programTitle == QLatin1String("psql")) {
            toolListed = true;
            EXPECT_TRUE(program.otherProgram);
            EXPECT_EQ(app::shownProgramTitle(program), QStringLiteral("psql (jiný program)"));
        }
    }
    EXPECT_TRUE(toolListed);
    // The tool adds neither another computer nor a session of this program.
    EXPECT_TRUE(here.presence->otherComputers().isEmpty());
    EXPECT_EQ(here.presence->sessionsOfThisProgram(), 1);
}

BREX_INSTANTIATE_BOTH_BACKENDS(ConnectedWorkstationsOnServer);

} // namespace
