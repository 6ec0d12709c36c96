// The server drops the program's connection while a window is open: every statement after it
// says the connection is lost, and the next login of the same workstation clears what the
// windows of the lost session left on the server.

#include "core/equivalents/GradeDatabaseFixture.h"

#include "app/Session.h"
#include "app/TextTable.h"
#include "data/WorkingObjects.h"
#include "db/Catalog.h"
#include "search/SearchWindow.h"

#include "support/TestDatabase.h"

#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace
{

using gradefixture::grade;

TEST(LostConnectionTest, StatementsSayTheConnectionIsLostAndTheNextLoginClearsTheLeftovers)
{
    testsupport::ScratchServer server(db::Backend::Postgres);
    if (!server.unavailableReason().isEmpty()) {
        if (QProcessEnvironment::systemEnvironment().value(
                QStringLiteral("BREX_TEST_PG_REQUIRED")) == QLatin1String("1"))
            FAIL() << server.unavailableReason().toStdString();
        GTEST_SKIP() << server.unavailableReason().toStdString();
    }
    app::setCurrentLanguage(app::lang::Czech);
    auto observer = server.createDatabase();
    const auto kind = data::DatabaseKind::Ferrous;
    gradefixture::createGradeDatabase(*observer, kind);
    gradefixture::addGrades(*observer, kind,
                            {grade(1, "CZE", "ČSN", "41 1373", "11 373", 1),
                             grade(2, "DEU", "DIN", "17100", "St 37-2", 1)});
    QTemporaryDir folder;
    app::SessionConfig config;
    config.identity = {QStringLiteral("BREX 32"), QStringLiteral("dilna-9")};
    config.programVersion = QStringLiteral("32.5.0");
    config.dataFolder = folder.path();
    app::Session session(config);
    ASSERT_FALSE(session.PripojDatabazi(server.params(), QStringLiteral("BREX32_Z")));
    const QString workstation = session.Uzivatel();

    search::SearchWindow window({&session.cnCon(), workstation, QString(), session.tempFolder(), 10,
                                 app::WindowKind::GradeTable},
                                search::SearchMode::Designation,
                                results::GradeTableCountries::all(kind));
    QList<db::ErrorKind> failures;
    QObject::connect(&window, &results::CommandSet::databaseFailed,
                     [&](const QString&, db::ErrorKind failure) { failures << failure; });
    ASSERT_EQ(window.search({QStringLiteral("*"), {}, {}}), 2);
    window.Oznac_Jeden();
    const auto leftovers = [&] {
        QStringList names;
        for (const QString& name : db::Catalog(*observer).listObjects(db::ObjectKind::Table))
            if (data::isWorkingObjectOf(name, workstation))
                names << name;
        return names;
    };
    const auto marks = [&] {
        return observer
            ->scalar(QStringLiteral("SELECT COUNT(*) FROM oznacen WHERE userid = ?"), {workstation})
            .toInt();
    };
    ASSERT_FALSE(leftovers().isEmpty());
    ASSERT_EQ(marks(), 1);

    observer->scalar(QStringLiteral("SELECT pg_terminate_backend(?)"),
                     {session.cnCon().scalar(QStringLiteral("SELECT pg_backend_pid()"))});
    window.SetrX();
    EXPECT_EQ(failures, QList<db::ErrorKind>{db::ErrorKind::ConnectionLost});
    try {
        session.cnCon().execute(QStringLiteral("SELECT 1"));
        ADD_FAILURE() << "a statement ran on a lost connection";
    } catch (const db::DbError& error) {
        EXPECT_EQ(error.kind(), db::ErrorKind::ConnectionLost)
            << error.serverMessage().toStdString();
    }
    // The window closes whatever the server says; its objects stay behind for now.
    window.unload();
    EXPECT_FALSE(leftovers().isEmpty());

    ASSERT_FALSE(session.PripojDatabazi(server.params(), QStringLiteral("BREX32_Z")));
    EXPECT_EQ(session.Uzivatel(), workstation);
    EXPECT_EQ(leftovers(), QStringList());
    EXPECT_EQ(marks(), 0);
    session.close();
}

} // namespace
