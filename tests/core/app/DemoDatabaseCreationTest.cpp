#include "app/DemoDatabaseCreation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// A stand-in for the command-line program: it writes what it was given and ends with the
// code in its name.
QString fakeProgram(const QTemporaryDir& folder, int exitCode)
{
    const QString path = folder.filePath(QStringLiteral("brex-cli"));
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\necho \"args: $*\"\necho \"password: ${BREX_PASSWORD:-none}\"\nexit " +
                 QByteArray::number(exitCode) + "\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

TEST(DemoDatabaseCreation, ArgumentsNameTheServerButNeverThePassword)
{
    db::ConnectionParams folder = db::ConnectionParams::fromServerText(
        QStringLiteral("/srv/brex data"), QString(), QString(), QString());
    EXPECT_EQ(app::demoCreationArguments(folder),
              (QStringList{QStringLiteral("demo"), QStringLiteral("create"),
                           QStringLiteral("--data"), QStringLiteral("/srv/brex data")}));
    db::ConnectionParams server = db::ConnectionParams::fromServerText(
        QStringLiteral("db.example:5433"), QStringLiteral("brex"), QStringLiteral("tajne"),
        QString());
    const QStringList arguments = app::demoCreationArguments(server);
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("demo"), QStringLiteral("create"),
                                      QStringLiteral("--server"), QStringLiteral("db.example:5433"),
                                      QStringLiteral("--user"), QStringLiteral("brex")}));
    EXPECT_FALSE(arguments.join(QLatin1Char(' ')).contains(QStringLiteral("tajne")));
    // An IPv6 server keeps its brackets, so that the port stays a port.
    EXPECT_EQ(app::demoCreationArguments(
                  db::ConnectionParams::fromServerText(
                      QStringLiteral("[::1]:5433"), QStringLiteral("brex"), QString(), QString()))
                  .value(3),
              QStringLiteral("[::1]:5433"));
}

TEST(DemoDatabaseCreation, RunsTheProgramAndReportsItsOutcome)
{
    QTemporaryDir folder;
    db::ConnectionParams server = db::ConnectionParams::fromServerText(
        QStringLiteral("db.example"), QStringLiteral("brex"), QStringLiteral("tajne"), QString());

    const app::DemoCreation made = app::runDemoCreation(fakeProgram(folder, 0), server);
    EXPECT_TRUE(made.succeeded);
    EXPECT_TRUE(made.output.contains(QStringLiteral("args: demo create --server db.example:5432")));
    // The password reaches the program through its environment.
    EXPECT_TRUE(made.output.contains(QStringLiteral("password: tajne")));

    QTemporaryDir other;
    const app::DemoCreation failed = app::runDemoCreation(fakeProgram(other, 3), server);
    EXPECT_FALSE(failed.succeeded);
    EXPECT_FALSE(failed.output.isEmpty());

    const app::DemoCreation missing =
        app::runDemoCreation(folder.filePath(QStringLiteral("nothing-here")), server);
    EXPECT_FALSE(missing.succeeded);
}

TEST(DemoDatabaseCreation, ProgramIsFoundBesideTheGuiOrInTheBuildTree)
{
    QTemporaryDir tree;
    QDir(tree.path()).mkpath(QStringLiteral("gui"));
    QDir(tree.path()).mkpath(QStringLiteral("cli"));
    QTemporaryDir scratch;
    const QString program = fakeProgram(scratch, 0);
    ASSERT_TRUE(QFile::copy(program, tree.filePath(QStringLiteral("cli/brex-cli"))));
    EXPECT_EQ(app::findCommandLineProgram(tree.filePath(QStringLiteral("gui"))),
              QDir::cleanPath(tree.filePath(QStringLiteral("cli/brex-cli"))));
    ASSERT_TRUE(QFile::copy(program, tree.filePath(QStringLiteral("gui/brex-cli"))));
    EXPECT_EQ(app::findCommandLineProgram(tree.filePath(QStringLiteral("gui"))),
              QDir::cleanPath(tree.filePath(QStringLiteral("gui/brex-cli"))));
}

} // namespace
