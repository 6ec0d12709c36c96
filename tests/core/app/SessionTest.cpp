#include "app/Session.h"
#include "data/GradeQueries.h"
#include "data/Marks.h"
#include "data/MarksFile.h"
#include "data/SearchKeyMigration.h"
#include "data/SearchKeys.h"
#include "data/SystemSchema.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "db/Dialect.h"
#include "support/QtPrinting.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace
{

using app::LoginProblem;
using namespace app::literals;

class SessionTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (!connection)
            return;
        addGradeTables(*connection, data::DatabaseKind::Ferrous);
    }

    static void addGradeTables(db::Connection& c, data::DatabaseKind kind)
    {
        QString elements;
        for (const QString& e : data::elementList(kind))
            elements += QStringLiteral(", %1_min double precision, %1_max double precision")
                            .arg(e.toLower());
        c.execute(QStringLiteral(
            "CREATE TABLE vse (zeme varchar(3), norma varchar(80), norma_hl varchar(80), "
            "znacka varchar(30), znac varchar(30), wer varchar(20), mat varchar(5), "
            "cislo_int integer, key_int integer)"));
        c.execute(QStringLiteral("CREATE TABLE ocvse_ch (cislo_int integer%1)").arg(elements));
        c.execute(QStringLiteral("CREATE TABLE zeme (zeme %1, druh varchar(10))")
                      .arg(c.dialect().textType()));
    }

    app::SessionConfig config(const QString& computer = QStringLiteral("dilna-7"),
                              const QString& version = QStringLiteral("32.5.0"))
    {
        app::SessionConfig c;
        c.identity = {QStringLiteral("BREX 32"), computer};
        c.programVersion = version;
        c.specialPassword = QStringLiteral("lune4826");
        c.dataFolder = dataFolder.path();
        c.SaveLoginSettings = [this](data::DatabaseChoice database) { savedLogins << database; };
        return c;
    }

    std::optional<LoginProblem> connect(app::Session& s,
                                        const QString& database = QStringLiteral("BREX32_Z"))
    {
        return s.PripojDatabazi(server->params(), database);
    }

    QStringList objects()
    {
        const db::Catalog catalog(*connection);
        QStringList names =
            catalog.listObjects(db::ObjectKind::Table) + catalog.listObjects(db::ObjectKind::View);
        for (QString& n : names)
            n = n.toLower();
        names.sort();
        return names;
    }

    QTemporaryDir dataFolder;
    QList<data::DatabaseChoice> savedLogins;
};

TEST_P(SessionTest, FirstConnectionPreparesTheDatabaseAndASecondChangesNothing)
{
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    EXPECT_TRUE(session.isConnected());
    EXPECT_EQ(session.Uzivatel(), QStringLiteral("1"));
    EXPECT_EQ(session.Udaje().size(), 19);
    EXPECT_EQ(session.Udaje().first(), QStringLiteral("C"));
    EXPECT_EQ(session.tempFolder(), dataFolder.filePath(QStringLiteral("Temp/")));
    EXPECT_TRUE(QFileInfo(dataFolder.filePath(QStringLiteral("BrexHelp"))).isDir());
    EXPECT_EQ(savedLogins, QList<data::DatabaseChoice>{data::DatabaseChoice::Ferrous});
    const QStringList afterFirst = objects();
    for (const char* name : {"aktualhotovo", "oznacen", "prihlaseni", "ver", "vsewithchs"})
        EXPECT_TRUE(afterFirst.contains(QString::fromLatin1(name))) << name;
    EXPECT_TRUE(afterFirst.filter(QRegularExpression(QStringLiteral("^tmpview"))).isEmpty());
    EXPECT_EQ(connection->rows(QStringLiteral("SELECT zeme, druh FROM zeme ORDER BY druh")).size(),
              2u);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT ver FROM ver")).toString(),
              QStringLiteral("32.5.0"));

    session.disconnect();
    app::Session again(config());
    ASSERT_FALSE(connect(again).has_value());
    EXPECT_EQ(again.Uzivatel(), QStringLiteral("1")); // the same computer gets its number back
    EXPECT_EQ(objects(), afterFirst);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM zeme WHERE zeme = 'IND'")).toInt(),
        2);
}

TEST_P(SessionTest, ComputersGetTheirOwnNumbers)
{
    app::Session a(config(QStringLiteral("dilna-7")));
    app::Session b(config(QStringLiteral("konstrukce-2")));
    ASSERT_FALSE(connect(a).has_value());
    ASSERT_FALSE(connect(b).has_value());
    EXPECT_EQ(a.Uzivatel(), QStringLiteral("1"));
    EXPECT_EQ(b.Uzivatel(), QStringLiteral("2"));
}

TEST_P(SessionTest, TwoProgramsOfOneComputerNeverShareANumber)
{
    // Two users of one computer (or two data folders) against one database.
    app::Session first(config());
    ASSERT_FALSE(connect(first).has_value());
    const QString mine = first.Uzivatel();
    const QString table = data::workingName(QStringLiteral("pracovni"), mine, 1);
    connection->execute(QStringLiteral("CREATE TABLE %1 (key_int integer)").arg(table));
    connection->execute(QStringLiteral("INSERT INTO %1 VALUES (4)").arg(table));
    data::MarksFile file(dataFolder.filePath(QStringLiteral("ozn1.bin")));
    data::MarkRecord(first.cnCon(), file, {mine, 1, table}, 4);

    app::Session second(config());
    ASSERT_FALSE(connect(second).has_value());
    EXPECT_NE(second.Uzivatel(), mine);
    // The second login's clean-up and its exit leave the first program's work alone.
    EXPECT_TRUE(objects().contains(table.toLower()));
    second.close();
    EXPECT_TRUE(objects().contains(table.toLower()));
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE userid = ?"), {mine})
            .toInt(),
        1);
    EXPECT_EQ(
        connection
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM Prihlaseni WHERE Id = ?"), {mine.toInt()})
            .toInt(),
        1);

    // Once the first program has gone, its number is free for the next start of the computer.
    first.disconnect();
    app::Session third(config());
    ASSERT_FALSE(connect(third).has_value());
    EXPECT_EQ(third.Uzivatel(), mine);
    EXPECT_FALSE(objects().contains(table.toLower()));
}

TEST_P(SessionTest, ADatabaseWithoutItsGradeTableIsIncomplete)
{
    connection->execute(QStringLiteral("DROP TABLE vse"));
    app::Session session(config());
    const auto refused = connect(session);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, LoginProblem::Kind::IncompleteDatabase);
    EXPECT_EQ(refused->detail, QStringLiteral("vse"));
    EXPECT_FALSE(session.isConnected());
}

TEST_P(SessionTest, ADatabaseWithoutSearchKeysGetsThemOnceAtLogin)
{
    // A database built before designations and standards had stored search keys.
    connection->execute(
        QStringLiteral(
            "INSERT INTO vse (zeme, norma_hl, znac, key_int) VALUES ('CZE', ?, 'čsn12050', 1), "
            "('DEU', ?, 'X5CrNi1810', 2)"),
        {QString(QChar(7)) + QStringLiteral("ČSN") + QChar(8) + QStringLiteral("412050|"),
         QString(QChar(7)) + QStringLiteral("DIN") + QChar(8) + QStringLiteral("17440|")});
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    const auto keys = connection->rows(QStringLiteral("SELECT znac_s FROM vse ORDER BY key_int"));
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0][0].toString(), data::searchKey(QStringLiteral("čsn12050")));
    EXPECT_EQ(keys[1][0].toString(), QStringLiteral("X5CRNI1810"));
    const auto standards = connection->rows(
        QStringLiteral("SELECT key_int, norma_s, cislo_s FROM vse_normy ORDER BY key_int"));
    ASSERT_EQ(standards.size(), 2u);
    const auto expected = data::standardKeys(QString(QChar(7)) + QStringLiteral("DIN") + QChar(8) +
                                             QStringLiteral("17440|"));
    ASSERT_EQ(expected.size(), 1);
    EXPECT_EQ(standards[1][1].toString(), expected.first().standard);
    EXPECT_EQ(standards[1][2].toString(), expected.first().number);
    // The next login finds them and adds nothing.
    EXPECT_FALSE(data::ensureSearchKeys(*connection, data::DatabaseKind::Ferrous));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vse_normy")).toInt(), 2);

    // A pattern without a fixed beginning reads the trigram index, which follows later changes.
    const QString crNi =
        QStringLiteral("SELECT key_int FROM vse WHERE ") +
        data::indexRangeOf(data::designationCondition(QStringLiteral("*crni*")), GetParam()) +
        QStringLiteral(" ORDER BY key_int");
    ASSERT_EQ(connection->rows(crNi).size(), 1u);
    connection->execute(QStringLiteral("INSERT INTO vse (zeme, znac, znac_s, key_int) VALUES "
                                       "('AUT', 'X2CrNi12', 'X2CRNI12', 3)"));
    connection->execute(QStringLiteral("UPDATE vse SET znac_s = 'X5CRMO' WHERE key_int = 2"));
    const auto found = connection->rows(crNi);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0][0].toInt(), 3);
}

// A database made before an index of its data tables existed gets it at the next login; the
// indexes of tables it does not have are not attempted.
TEST_P(SessionTest, ADatabaseWithoutALaterIndexGetsItAtLogin)
{
    connection->execute(QStringLiteral("CREATE TABLE practm (zeme varchar(3), key_int integer, "
                                       "druh varchar(200))"));
    connection->execute(QStringLiteral("INSERT INTO practm VALUES ('CZE', 1, '|1.1|')"));
    const db::Catalog catalog(*connection);
    ASSERT_TRUE(catalog.listObjects(db::ObjectKind::Index, QStringLiteral("ix_practm%")).isEmpty());
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    QStringList made = catalog.listObjects(db::ObjectKind::Index, QStringLiteral("ix_%"));
    for (QString& name : made)
        name = name.toLower();
    EXPECT_TRUE(made.contains(QStringLiteral("ix_practm_zeme"))) << qPrintable(made.join(' '));
    EXPECT_TRUE(made.contains(QStringLiteral("ix_practm_key")));
    EXPECT_TRUE(made.contains(QStringLiteral("ix_vse_zeme")));
    EXPECT_FALSE(made.contains(QStringLiteral("ix_mechvlas_key")));
}

TEST_P(SessionTest, ExistingViewIsKeptAsItIs)
{
    connection->execute(QStringLiteral("CREATE VIEW vsewithchs AS SELECT zeme, key_int FROM vse"));
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    auto rs = connection->openResult(QStringLiteral("SELECT * FROM vsewithchs"));
    EXPECT_EQ(rs->columnCount(), 2);
}

TEST_P(SessionTest, ProgramVersionIsComparedNumberByNumber)
{
    connection->execute(QStringLiteral("CREATE TABLE ver (ver VARCHAR(50))"));
    connection->execute(QStringLiteral("INSERT INTO ver VALUES ('32.9.1')"));
    {
        app::Session older(config(QStringLiteral("dilna-7"), QStringLiteral("32.5.0")));
        const auto refused = connect(older);
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(refused->kind, LoginProblem::Kind::NewerVersion);
        EXPECT_EQ(refused->texts, QList<app::TextId>{2177_txt});
        EXPECT_EQ(refused->detail, QStringLiteral("32.9.1"));
        EXPECT_TRUE(refused->endsProgram);
        EXPECT_FALSE(older.isConnected());
    }
    app::Session newer(config(QStringLiteral("dilna-7"), QStringLiteral("32.10.0")));
    ASSERT_FALSE(connect(newer).has_value());
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT ver FROM ver")).toString(),
              QStringLiteral("32.10.0"));
}

TEST_P(SessionTest, UpdateMarkerRefusesWhileAnotherComputerIsConnected)
{
    connection->execute(QStringLiteral("CREATE TABLE A13_Start (Action VARCHAR(20))"));
    app::Session updating(config(QStringLiteral("server-room")));
    // The updating computer connected before the marker check of the others.
    connection->execute(QStringLiteral("DROP TABLE A13_Start"));
    ASSERT_FALSE(connect(updating).has_value());
    connection->execute(QStringLiteral("CREATE TABLE A13_Start (Action VARCHAR(20))"));

    app::Session other(config(QStringLiteral("dilna-7")));
    const auto refused = connect(other);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, LoginProblem::Kind::UpdateRunning);
    EXPECT_EQ(refused->texts, QList<app::TextId>{665_txt});
    EXPECT_FALSE(refused->endsProgram);
    EXPECT_TRUE(db::Catalog(*connection).tableExists(QStringLiteral("A13_Start")));

    // Once it has gone, the marker is a leftover and is removed.
    updating.close();
    ASSERT_FALSE(connect(other).has_value());
    EXPECT_FALSE(db::Catalog(*connection).tableExists(QStringLiteral("A13_Start")));
}

TEST_P(SessionTest, AFourthSessionOfOneComputerIsRefused)
{
    std::vector<std::unique_ptr<app::Session>> sessions;
    for (int i = 0; i < 3; ++i) {
        sessions.push_back(std::make_unique<app::Session>(config()));
        ASSERT_FALSE(connect(*sessions.back()).has_value()) << i;
    }
    app::Session fourth(config());
    const auto refused = connect(fourth);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, LoginProblem::Kind::TooManySessions);
    EXPECT_EQ(refused->texts, (QList<app::TextId>{651_txt, 381_txt}));
    EXPECT_FALSE(fourth.isConnected());
    sessions.pop_back();
    EXPECT_FALSE(connect(fourth).has_value());
}

TEST_P(SessionTest, LeftoversOfThisWorkstationAreRemovedOthersStay)
{
    data::schema::ensureMarksTable(*connection);
    connection->execute(
        QStringLiteral("CREATE TABLE Prihlaseni (Id integer, HostName VARCHAR(128) NOT NULL, "
                       "ProgramName VARCHAR(128) NOT NULL)"));
    connection->execute(QStringLiteral("INSERT INTO Prihlaseni VALUES (1, 'dilna-7', 'BREX 32'), "
                                       "(2, 'konstrukce-2', 'BREX 32')"));
    for (const char* t : {"pracovni1x1", "pracovni2x1", "A13_Mine"})
        connection->execute(
            QStringLiteral("CREATE TABLE %1 (key_int integer)").arg(QString::fromLatin1(t)));
    connection->execute(QStringLiteral("CREATE VIEW pracovni1x1_1 AS SELECT * FROM pracovni1x1"));
    connection->execute(QStringLiteral("INSERT INTO oznacen VALUES (1, '1', 1, 'pracovni1x1', 1), "
                                       "(1, '2', 1, 'pracovni2x1', 1)"));
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    ASSERT_EQ(session.Uzivatel(), QStringLiteral("1"));
    const QStringList left = objects();
    EXPECT_FALSE(left.contains(QStringLiteral("pracovni1x1")));
    EXPECT_FALSE(left.contains(QStringLiteral("pracovni1x1_1")));
    EXPECT_TRUE(left.contains(QStringLiteral("pracovni2x1")));
    EXPECT_TRUE(left.contains(QStringLiteral("a13_mine")));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT userid FROM oznacen")).toString(),
              QStringLiteral("2"));
}

TEST_P(SessionTest, CloseRemovesTheWorkstationAndItsMarks)
{
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    data::MarksFile file(dataFolder.filePath(QStringLiteral("ozn1.bin")));
    connection->execute(QStringLiteral("CREATE TABLE pracovni1x1 (key_int integer)"));
    connection->execute(QStringLiteral("INSERT INTO pracovni1x1 VALUES (4)"));
    data::MarkRecord(session.cnCon(), file, {session.Uzivatel(), 1, QStringLiteral("pracovni1x1")},
                     4);
    session.close();
    EXPECT_FALSE(session.isConnected());
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM Prihlaseni")).toInt(), 0);
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen")).toInt(), 0);
    session.close(); // a second close is harmless
}

TEST_P(SessionTest, LastUpdateIsReadFromThePerformedUpdates)
{
    data::schema::ensureUpdatesTable(*connection);
    connection->execute(
        QStringLiteral("INSERT INTO AktualHotovo VALUES ('2025/11'), ('2026/03'), ('2024/12')"));
    app::Session session(config());
    ASSERT_FALSE(connect(session).has_value());
    EXPECT_EQ(session.lastUpdate(), QDate(2026, 3, 1));
    EXPECT_EQ(app::formatUpdateMonth(session.lastUpdate(), 6000), QStringLiteral("March 2026"));
    EXPECT_EQ(app::formatUpdateMonth(session.lastUpdate(), 0), QStringLiteral("březen 2026"));
    EXPECT_EQ(app::formatUpdateMonth(session.lastUpdate(), 9000), QStringLiteral("März 2026"));
    EXPECT_TRUE(app::formatUpdateMonth(QDate(), 0).isEmpty());
}

TEST_P(SessionTest, DiscoveryFindsWhichDatabasesExist)
{
    app::Session session(config());
    app::Discovery found;
    ASSERT_FALSE(session.Pripoj(server->params(), found).has_value());
    EXPECT_EQ(found.databases, QStringList{QStringLiteral("BREX32_Z")});
    EXPECT_TRUE(savedLogins.isEmpty());

    auto nz = server->createDatabase(QStringLiteral("BREX32_NZ"));
    addGradeTables(*nz, data::DatabaseKind::NonFerrous);
    ASSERT_FALSE(session.Pripoj(server->params(), found).has_value());
    EXPECT_TRUE(found.both());
    EXPECT_EQ(savedLogins, QList<data::DatabaseChoice>{data::DatabaseChoice::Both});
    EXPECT_FALSE(session.isConnected()); // nothing is open until the user chooses

    ASSERT_FALSE(connect(session, QStringLiteral("BREX32_NZ")).has_value());
    EXPECT_EQ(session.Udaje().size(), 30);
    EXPECT_EQ(session.databaseKind(), data::DatabaseKind::NonFerrous);
    // The non-ferrous data keep their own country rows.
    EXPECT_EQ(nz->scalar(QStringLiteral("SELECT COUNT(*) FROM zeme")).toInt(), 0);
    session.close();

    nz.reset();
    server->dropDatabase(QStringLiteral("BREX32_NZ"));
    server->dropDatabase(QStringLiteral("BREX32_Z"));
    connection.reset();
    const auto none = session.Pripoj(server->params(), found);
    ASSERT_TRUE(none.has_value());
    EXPECT_EQ(none->kind, LoginProblem::Kind::NoDatabase);
}

BREX_INSTANTIATE_BOTH_BACKENDS(SessionTest);

TEST(SessionLogin, WrongPasswordAndSpecialPassword)
{
    testsupport::ScratchServer server(db::Backend::Postgres);
    if (!server.unavailableReason().isEmpty())
        GTEST_SKIP() << server.unavailableReason().toStdString();
    server.createDatabase(QStringLiteral("BREX32_Z"));
    app::SessionConfig config;
    config.identity = {QStringLiteral("BREX 32"), QStringLiteral("dilna-7")};
    config.programVersion = QStringLiteral("32.5.0");
    config.specialPassword = QStringLiteral("lune4826");
    QTemporaryDir folder;
    config.dataFolder = folder.path();
    app::Session session(config);
    app::Discovery found;

    for (const char* wrong : {"nespravne", "lune4826"}) {
        db::ConnectionParams p = server.params();
        p.password =
            QString::fromLatin1(wrong); // the special one means "no password": refused here
        const auto refused = session.Pripoj(p, found);
        ASSERT_TRUE(refused.has_value()) << wrong;
        EXPECT_EQ(refused->kind, LoginProblem::Kind::LoginFailed) << wrong;
        EXPECT_EQ(refused->texts, QList<app::TextId>{645_txt});
        EXPECT_EQ(refused->caption, 646_txt);
        EXPECT_FALSE(refused->detail.isEmpty());
    }
    db::ConnectionParams unreachable = server.params();
    unreachable.port = 1;
    const auto refused = session.Pripoj(unreachable, found);
    ASSERT_TRUE(refused.has_value());
    EXPECT_EQ(refused->kind, LoginProblem::Kind::ServerUnreachable);
    EXPECT_EQ(refused->texts, QList<app::TextId>{647_txt});
}

TEST(SessionVersions, CompareNumberByNumber)
{
    struct Case {
        const char* a;
        const char* b;
        int order;
    };
    const Case cases[] = {{"32.5.0", "32.5.0", 0},
                          {"32.10.0", "32.9.9", 1},
                          {"32.10.0", "32.9.1", 1},
                          {"32.9.1", "32.10.0", -1},
                          {"32.5", "32.5.0", 0},
                          {"32.5.0.0", "32.5", 0},
                          {"32.5.0.1", "32.5", 1},
                          {" 32.5.0 ", "32.5", 0},
                          {"31.99.99", "32.0.0", -1},
                          {"33", "32.99.99", 1},
                          {"32.5.1", "32.5.0", 1},
                          // A version row left empty counts as older than any program.
                          {"", "32.0.0", -1}};
    for (const Case& c : cases)
        EXPECT_EQ(app::compareVersions(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.order)
            << c.a << " " << c.b;
}

} // namespace
