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
    EXPECT_EQ(app::loginTimeText(utc),
              utc.toLocalTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
    EXPECT_TRUE(app::loginTimeText(QDateTime()).isEmpty());
}

class ConnectedWorkstationsOnServer : public testsupport::BothBackends
{
protected:
    struct Program {
        std::unique_ptr<db::Connection> connection;
        std::unique_ptr<app::Presence> presence;
    };
    // A program connected to the test database as the program title on that computer.
    Program connectProgram(const QString& computer)
    {
        const app::ProgramIdentity identity{QStringLiteral("BREX 32"), computer};
        db::ConnectionParams params = server->params().withDatabase(QStringLiteral("BREX32_Z"));
        params.applicationName = identity.applicationName();
        Program program;
        program.connection = db::Connection::open(params);
        program.presence = app::Presence::forConnection(*program.connection, identity);
        program.presence->announce();
        return program;
    }
};

TEST_P(ConnectedWorkstationsOnServer, RefreshShowsAProgramThatConnectedSince)
{
    Program here = connectProgram(QStringLiteral("dilna-7"));
    app::ConnectedWorkstations list(*here.presence);
    list.refresh();
    ASSERT_EQ(list.count(), 1);
    EXPECT_EQ(list.rows().first().computerName, QStringLiteral("dilna-7"));
    EXPECT_EQ(list.current(), 0);
    EXPECT_EQ(list.positionText(), QStringLiteral("1 / 1"));

    Program other = connectProgram(QStringLiteral("konstrukce-2"));
    EXPECT_EQ(list.count(), 1); // nothing changes until the refresh
    list.setCurrent(0);
    list.refresh();
    QStringList computers;
    for (const ConnectedProgram& program : list.rows())
        computers << program.computerName;
    computers.sort();
    EXPECT_EQ(computers, (QStringList{QStringLiteral("dilna-7"), QStringLiteral("konstrukce-2")}));
    list.setCurrent(1);
    EXPECT_EQ(list.positionText(), QStringLiteral("2 / 2"));
    list.setCurrent(5);
    EXPECT_EQ(list.current(), 1);

    other.presence->withdraw();
    other.connection.reset();
    // A server lets a closed session go a moment after the client left.
    QDeadlineTimer deadline(5000);
    do {
        list.refresh();
    } while (list.count() > 1 && !deadline.hasExpired() && (QThread::msleep(50), true));
    EXPECT_EQ(list.count(), 1);
    EXPECT_EQ(list.current(), 0);
}

BREX_INSTANTIATE_BOTH_BACKENDS(ConnectedWorkstationsOnServer);

} // namespace
