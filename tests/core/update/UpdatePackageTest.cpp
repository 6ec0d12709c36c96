#include "PackageFixture.h"
#include "support/DatabaseDigest.h"
#include "support/TestDatabase.h"

#include "app/Presence.h"
#include "data/PerformedUpdates.h"
#include "data/SimilarityCodeIndex.h"
#include "data/SystemSchema.h"
#include "db/Catalog.h"
#include "update/PackageBuilder.h"
#include "update/StatementScrambling.h"
#include "update/UpdateRefused.h"
#include "update/UpdateRun.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <algorithm>
#include <functional>

namespace
{

using update::Refusal;

const update::SigningKeys& testKeys()
{
    static const update::SigningKeys keys = update::generateSigningKeys();
    return keys;
}

class UpdatePackageTest : public testsupport::BothBackends
{
protected:
    void SetUp() override
    {
        BothBackends::SetUp();
        if (IsSkipped())
            return;
        // The source of the packages and the database they update, each with its own grades.
        source = server->createDatabase(QStringLiteral("BREX32_NZ"));
        updatetest::fillSmallDatabase(*source, QStringLiteral("new "));
        updatetest::fillSmallDatabase(*connection, QStringLiteral("old "));
        data::schema::ensureVersionTable(*connection);
        data::schema::ensureWorkstationTable(*connection);
        data::schema::ensureMarksTable(*connection);
        connection->execute(QStringLiteral("INSERT INTO ver (ver) VALUES ('32.5.0')"));
        connection->execute(QStringLiteral(
            "INSERT INTO Prihlaseni (Id, HostName, ProgramName) VALUES (7, 'pc', 'BREX 32')"));
        connection->execute(QStringLiteral("CREATE VIEW pracovni7x1 AS SELECT * FROM vse"));
    }

    QString buildGood(qint64 partBytes = 1 << 20)
    {
        update::BuildOptions options;
        options.outputFolder = folder.filePath(QStringLiteral("good"));
        options.year = 26;
        options.month = 11;
        options.partBytes = partBytes;
        options.privateKey = testKeys().privateKey;
        return update::buildPackage(*source, data::DatabaseKind::Ferrous, options).descriptorPath;
    }

    update::LoadResult apply(const QString& descriptor, const update::LoadObserver& observer = {})
    {
        update::UpdateRequest request;
        request.descriptorPath = descriptor;
        request.publicKey = testKeys().publicKey;
        request.self = {QStringLiteral("brex-test"), QStringLiteral("pc")};
        return update::runUpdate(*connection, data::DatabaseKind::Ferrous, request, observer);
    }

    // The reason the update stopped for; the database must be exactly as before.
    Refusal refusalOf(const QString& descriptor, const update::LoadObserver& observer = {})
    {
        const QString before = testsupport::databaseDigest(*connection);
        Refusal reason = Refusal::Database;
        try {
            apply(descriptor, observer);
            ADD_FAILURE() << "the package was applied";
        } catch (const update::UpdateRefused& e) {
            reason = e.reason();
            lastMessage = e.message();
        }
        EXPECT_EQ(testsupport::databaseDigest(*connection), before);
        EXPECT_FALSE(db::Catalog(*connection).tableExists(data::schema::UpdateMarkerTable));
        return reason;
    }

    std::unique_ptr<db::Connection> source;
    QTemporaryDir folder;
    QString lastMessage; // of the last refusal, for the failure messages
};

TEST_P(UpdatePackageTest, GoodPackageReplacesTheDataAndKeepsTheProgramsTables)
{
    const QString expected = testsupport::databaseDigest(*source);
    QStringList steps;
    update::LoadObserver observer;
    observer.step = [&](app::TextId t) { steps << QString::number(t.number); };
    // Several parts: the archive runs across them.
    const update::LoadResult r = apply(buildGood(2000), observer);
    EXPECT_TRUE(r.warnings.isEmpty()) << r.warnings.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(steps.join(QLatin1Char(',')), QStringLiteral("675,2812,634,635,636,637"));

    QString after = testsupport::databaseDigest(*connection);
    // The program's own tables stay with their rows; the data are the source's, row for row.
    for (const char* kept : {"ver:1:", "prihlaseni:1:", "oznacen:0:", "aktualhotovo:1:"})
        EXPECT_TRUE(after.contains(QLatin1String(kept))) << kept;
    // The embedded store's index of similarity codes is made in the same step, as a login
    // would make it; its tables are the index, not data of the source.
    QStringList dataOnly;
    for (const QString& t : after.split(QLatin1Char(' '))) {
        if (!t.startsWith(QLatin1String("ver:")) && !t.startsWith(QLatin1String("prihlaseni:")) &&
            !t.startsWith(QLatin1String("oznacen:")) &&
            !t.startsWith(QLatin1String("aktualhotovo:")) &&
            !t.startsWith(data::similarityCodeTableName()))
            dataOnly << t;
    }
    EXPECT_EQ(dataOnly.join(QLatin1Char(' ')), expected);
    if (connection->backend() == db::Backend::Sqlite) {
        EXPECT_TRUE(db::Catalog(*connection).tableExists(data::similarityCodeTableName()));
    }
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT Provedeno FROM AktualHotovo")).toString(),
              QStringLiteral("2026-11"));
    // The working views of the old data are gone, the joined grade view is there again.
    const db::Catalog catalog(*connection);
    EXPECT_FALSE(catalog.viewExists(QStringLiteral("pracovni7x1")));
    EXPECT_TRUE(catalog.viewExists(QStringLiteral("vsewithchs")));
    EXPECT_EQ(connection->scalar(QStringLiteral("SELECT COUNT(*) FROM vsewithchs")).toInt(), 5);
    // The same month again is refused before anything is read.
    EXPECT_EQ(refusalOf(buildGood()), Refusal::AlreadyPerformed);
}

TEST_P(UpdatePackageTest, EveryBrokenPackageIsRefusedBeforeAnythingChanges)
{
    const QString good = buildGood(2000);
    const QString goodFolder = QFileInfo(good).absolutePath();
    auto rewrite = [](const QString& path, const std::function<void(QByteArray&)>& change) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        QByteArray bytes = f.readAll();
        f.close();
        change(bytes);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
    };
    auto descriptorLine = [&](const QString& line) {
        return [=](const QString& d) { rewrite(d, [&](QByteArray& b) { b = line.toLatin1(); }); };
    };
    QFile f(good);
    f.open(QIODevice::ReadOnly);
    const QString line = QString::fromLatin1(f.readAll()).trimmed();
    const QStringList fields = line.split(QLatin1Char(','));
    auto withField = [&](int i, const QString& value) {
        QStringList changed = fields;
        changed[i] = value;
        return changed.join(QLatin1Char(','));
    };

    struct Case {
        const char* what;
        std::function<void(const QString& descriptor)> breakIt;
        Refusal expected;
    };
    const std::vector<Case> cases = {
        {"kind of the other database", descriptorLine(withField(0, QStringLiteral("NEBREX"))),
         Refusal::OtherDatabase},
        {"four-digit year", descriptorLine(withField(1, QStringLiteral("2026"))),
         Refusal::Descriptor},
        {"month 0", descriptorLine(withField(2, QStringLiteral("0"))), Refusal::Descriptor},
        {"month 13", descriptorLine(withField(2, QStringLiteral("13"))), Refusal::Descriptor},
        {"total size one more",
         descriptorLine(withField(3, QString::number(fields[3].toLongLong() + 1))),
         Refusal::PartsIncomplete},
        {"no parts", descriptorLine(withField(4, QStringLiteral("0"))), Refusal::Descriptor},
        {"101 parts", descriptorLine(withField(4, QStringLiteral("101"))), Refusal::Descriptor},
        {"four fields", descriptorLine(fields.mid(0, 4).join(QLatin1Char(','))),
         Refusal::Descriptor},
        {"a part missing", [](const QString& d) { QFile::remove(update::partFileName(d, 1)); },
         Refusal::PartsIncomplete},
        {"a part short",
         [&](const QString& d) {
             rewrite(update::partFileName(d, 0), [](QByteArray& b) { b.chop(1); });
         },
         Refusal::PartsIncomplete},
        {"a part beyond the count",
         [&](const QString& d) {
             QFile::copy(update::partFileName(d, 0), update::partFileName(d, fields[4].toInt()));
         },
         Refusal::PartsIncomplete},
        {"a byte of a part changed",
         [&](const QString& d) {
             rewrite(update::partFileName(d, 1),
                     [](QByteArray& b) { b[10] = static_cast<char>(b[10] ^ 1); });
         },
         Refusal::Digest},
        {"the signature changed",
         [&](const QString& d) {
             rewrite(update::signatureFileName(d), [](QByteArray& b) {
                 const qsizetype at = b.indexOf("signature ") + 12;
                 b[at] = b[at] == 'A' ? 'B' : 'A';
             });
         },
         Refusal::Signature},
        {"no signature", [](const QString& d) { QFile::remove(update::signatureFileName(d)); },
         Refusal::Unsigned},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir copy;
        const QString descriptor = copy.filePath(QFileInfo(good).fileName());
        for (const QString& name : QDir(goodFolder).entryList(QDir::Files))
            QFile::copy(QDir(goodFolder).filePath(name), copy.filePath(name));
        c.breakIt(descriptor);
        EXPECT_EQ(update::refusalName(refusalOf(descriptor)), update::refusalName(c.expected))
            << lastMessage.toStdString();
    }
}

TEST_P(UpdatePackageTest, ContentOfTheWrongFormIsRefusedBeforeAnythingChanges)
{
    const QByteArray table = update::scrambleStatements(
        QStringLiteral("CREATE TABLE dbo.zeme (zeme NVARCHAR(10) NOT NULL, druh NTEXT NULL);\n"));
    const QByteArray index = update::scrambleStatements(
        QStringLiteral("CREATE UNIQUE INDEX ix_z ON dbo.zeme (zeme);\n"));
    // One row: "CZE" and NULL; another "DEU" and "x".
    const QByteArray row = QByteArray("\x06\x00"
                                      "C\0Z\0E\0"
                                      "\xFF\xFF\xFF\xFF",
                                      12);
    const QByteArray otherRow = QByteArray("\x06\x00"
                                           "D\0E\0U\0"
                                           "\x02\x00\x00\x00"
                                           "x\0",
                                           14);
    auto statements = [](const QString& text) { return update::scrambleStatements(text); };
    using Entries = std::vector<std::pair<QString, QByteArray>>;
    struct Case {
        const char* what;
        Entries entries;
        Refusal expected;
    };
    const std::vector<Case> cases = {
        {"an entry outside the folder", {{"../str.txt", table}}, Refusal::ArchiveEntry},
        {"an entry of its own",
         {{"str.txt", table}, {"idx.txt", index}, {"run.sh", "x"}},
         Refusal::ArchiveEntry},
        {"a table statement that drops",
         {{"str.txt", statements(QStringLiteral("DROP TABLE dbo.vse;"))}},
         Refusal::Statement},
        {"two statements in a line",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.t (a INT); DROP TABLE vse"))}},
         Refusal::Statement},
        {"a type the packages do not use",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.t (a VARCHAR(10))"))}},
         Refusal::Statement},
        {"a table of the program's own",
         {{"str.txt", statements(QStringLiteral("CREATE TABLE dbo.Prihlaseni (Id INT)"))}},
         Refusal::Statement},
        {"an index on a column that is not there",
         {{"str.txt", table},
          {"idx.txt", statements(QStringLiteral("CREATE INDEX ix ON dbo.zeme (nic)"))}},
         Refusal::Statement},
        {"statements that do not decode",
         {{"str.txt", QByteArray("garbage!")}},
         Refusal::Unscramble},
        {"a data file cut short",
         {{"str.txt", table}, {"idx.txt", index}, {"data.s00", row + row.left(5)}},
         Refusal::DataFile},
        {"a NULL in a NOT NULL column",
         {{"str.txt", table},
          {"idx.txt", index},
          {"data.s00", QByteArray("\xFF\xFF", 2) + row.mid(8)}},
         Refusal::DataFile},
        {"a text of an odd number of bytes",
         {{"str.txt", table},
          {"idx.txt", index},
          {"data.s00", row.left(8) + QByteArray("\x03\x00\x00\x00x\0y", 7)}},
         Refusal::DataFile},
        {"a code longer than its column",
         {{"str.txt", table},
          {"idx.txt", index},
          {"data.s00", QByteArray("\x16\x00", 2) + QByteArray(22, 'A') + row.mid(8)}},
         Refusal::DataFile},
        {"a text whose length runs past the end of the file",
         {{"str.txt", table},
          {"idx.txt", index},
          {"data.s00", row.left(8) + QByteArray("\x64\x00\x00\x00x\0", 6)}},
         Refusal::DataFile},
        {"a data file missing", {{"str.txt", table}, {"idx.txt", index}}, Refusal::ArchiveEntry},
        {"rows the unique index refuses",
         {{"str.txt", table}, {"idx.txt", index}, {"data.s00", row + row}},
         Refusal::Database},
        {"a newer program needed",
         {{"str.txt", table}, {"idx.txt", index}, {"ver.txt", "99.0"}, {"data.s00", row}},
         Refusal::NewerProgram},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString descriptor = updatetest::writeRawPackage(
            folder.filePath(QStringLiteral("raw%1").arg(++n)), c.entries, testKeys().privateKey);
        EXPECT_EQ(update::refusalName(refusalOf(descriptor)), update::refusalName(c.expected))
            << lastMessage.toStdString();
    }
    // The same entries, well formed, are applied: the cases above fail for their fault alone.
    const QString descriptor = updatetest::writeRawPackage(
        folder.filePath(QStringLiteral("fine")),
        {{"str.txt", table}, {"idx.txt", index}, {"data.s00", row + otherRow}},
        testKeys().privateKey);
    apply(descriptor);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT COUNT(*) FROM zeme WHERE druh IS NULL")).toInt(),
        1);
    EXPECT_EQ(
        connection->scalar(QStringLiteral("SELECT druh FROM zeme WHERE zeme = 'DEU'")).toString(),
        QStringLiteral("x"));
    EXPECT_FALSE(db::Catalog(*connection).tableExists(QStringLiteral("vse")));
}

TEST_P(UpdatePackageTest, CancelAndAnotherProgramLeaveTheOldData)
{
    const QString good = buildGood();
    std::atomic<bool> cancel{false};
    update::LoadObserver observer;
    observer.cancel = &cancel;
    // Cancelled while the tables are being filled, inside the transaction.
    observer.step = [&](app::TextId t) { cancel = t.number == 635; };
    EXPECT_EQ(update::refusalName(refusalOf(good, observer)),
              update::refusalName(Refusal::Cancelled));

    // Another program, even on this computer, is working with the database.
    db::ConnectionParams params = connection->params();
    params.applicationName = QStringLiteral("BREX 32@pc");
    auto other = db::Connection::open(params);
    auto presence =
        app::Presence::forConnection(*other, {QStringLiteral("BREX 32"), QStringLiteral("pc")});
    presence->announce();
    EXPECT_EQ(update::refusalName(refusalOf(good)), update::refusalName(Refusal::OthersConnected))
        << lastMessage.toStdString();
    presence->withdraw();
    presence.reset();
    other.reset();
    // The server forgets a closed connection a moment later.
    auto self =
        app::Presence::forConnection(*connection, {QStringLiteral("t"), QStringLiteral("pc")});
    auto programs = [&] {
        const auto all = self->connectedPrograms();
        return std::count_if(all.begin(), all.end(), [](const auto& p) { return !p.otherProgram; });
    };
    for (int i = 0; i < 100 && programs() > 0; ++i)
        QThread::msleep(50);
    apply(good);
}

TEST(PerformedUpdates, MonthsSortAsDatesWhateverWasWritten)
{
    EXPECT_EQ(data::performedUpdateText(2025, 9), QStringLiteral("2025-09"));
    EXPECT_EQ(data::performedUpdateMonth(QStringLiteral("2025-9")), QDate(2025, 9, 1));
    EXPECT_EQ(data::performedUpdateMonth(QStringLiteral("2025/12")), QDate(2025, 12, 1));
    EXPECT_FALSE(data::performedUpdateMonth(QStringLiteral("25-9")).isValid());
    EXPECT_FALSE(data::performedUpdateMonth(QStringLiteral("2025-13")).isValid());
}

TEST_P(UpdatePackageTest, NewestMonthIsFoundAcrossOneAndTwoDigitMonths)
{
    data::schema::ensureUpdatesTable(*connection);
    connection->execute(
        QStringLiteral("INSERT INTO AktualHotovo VALUES ('2025-9'), ('2025-12'), ('2025-10')"));
    EXPECT_EQ(data::newestPerformedUpdate(*connection), QDate(2025, 12, 1));
    EXPECT_TRUE(data::updatePerformed(*connection, 2025, 9));
    EXPECT_FALSE(data::updatePerformed(*connection, 2025, 11));
}

BREX_INSTANTIATE_BOTH_BACKENDS(UpdatePackageTest);

} // namespace
